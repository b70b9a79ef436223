/*
 * Puts keystrokes, input-method events and pastes to a delegate by letting the base class make the
 * edit first and taking it back for the question. All three go through guarded(), which compares
 * the text before and after, asks with the old text in place and restores the new text on a yes.
 * setText() does not take that path. Focus changes ask and tell the same delegate, which is
 * fetched again after calls that could have changed it.
 */
#include "platform/ui/TextView.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>

#include "platform/ui/MirvoFonts.h"

TextView::TextView(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setFont(MirvoFonts::defaultTextViewFont());
    setFrameShape(QFrame::NoFrame);
    // The hidden bars still hold the scroll position, which contentOffset() reads and
    // setContentOffset() sets.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TextView::setText(const QString& text) {
    setPlainText(text);
}

void TextView::setReturnKeyTitle(const QString& title) {
    setProperty("returnKeyTitle", title);
}

bool TextView::becomeFirstResponder() {
    setFocus(Qt::OtherFocusReason);
    // focusWidget() names the window's focus child even while the window is inactive, when
    // hasFocus() would be false.
    return window()->focusWidget() == this;
}

qreal TextView::contentHeightForWidth(qreal width) const {
    // Measured on a clone, so the live document keeps its own width and layout. A laid-out height
    // of 40 with insets of 8 above and below gives 56.
    std::unique_ptr<QTextDocument> copy(document()->clone());
    copy->setDefaultFont(font());
    copy->setTextWidth(width > 0 ? width : viewport()->width());
    return copy->size().height() + m_inset.top() + m_inset.bottom();
}

QSizeF TextView::contentSize() const {
    return QSizeF(viewport()->width(), contentHeightForWidth());
}

void TextView::setScrollEnabled(bool enabled) {
    // The flag holds back wheel events alone; setContentOffset() still scrolls while it is off.
    m_scrollEnabled = enabled;
}

QPointF TextView::contentOffset() const {
    return QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TextView::setContentOffset(const QPointF& offset) {
    horizontalScrollBar()->setValue(int(offset.x()));
    verticalScrollBar()->setValue(int(offset.y()));
}

void TextView::setContentInset(const QMarginsF& inset) {
    m_inset = inset;
    setViewportMargins(int(inset.left()), int(inset.top()), int(inset.right()),
                       int(inset.bottom()));
}

void TextView::placeCursor(int position) {
    QTextCursor cursor = textCursor();
    // Clamped because QTextCursor rejects a position outside the document.
    cursor.setPosition(qBound(0, position, int(toPlainText().size())));
    setTextCursor(cursor);
}

template <typename Edit>
void TextView::guarded(Edit edit) {
    const QString before = toPlainText();
    const int cursor = textCursor().position();
    {
        // Listeners hear of the change only once it has been accepted.
        const QSignalBlocker quiet(this);
        edit();
    }
    const QString after = toPlainText();
    // Cursor moves, and edits that leave the same text, stop here without a question to the
    // delegate.
    if (after == before) {
        return;
    }
    QString replacement;
    // Typing "x" after "ab" gives range 2, 0 and "x"; a backspace there gives range 1, 1 and an
    // empty replacement.
    const TextRange range = TextRange::changed(before, after, &replacement);
    if (TextViewDelegate* delegate = m_delegate.get()) {
        // The delegate is asked with the text as it was, as before a keystroke shows.
        const int afterCursor = textCursor().position();
        const QSignalBlocker quiet(this);
        setPlainText(before);
        placeCursor(cursor);
        // On a refusal the old text and cursor are already back, so there is nothing left to undo.
        if (!delegate->shouldChangeTextInRange(this, range, replacement)) {
            return;
        }
        setPlainText(after);
        placeCursor(afterCursor);
    }
    // Sent by hand, since the blockers swallowed the signals of the edit itself.
    emit textChanged();
    // Fetched again, as the question or a slot on textChanged may have cleared or replaced the
    // delegate.
    if (TextViewDelegate* told = m_delegate.get()) {
        told->textViewDidChange(this);
    }
}

void TextView::keyPressEvent(QKeyEvent* event) {
    guarded([&]() { QTextEdit::keyPressEvent(event); });
}

void TextView::inputMethodEvent(QInputMethodEvent* event) {
    guarded([&]() { QTextEdit::inputMethodEvent(event); });
}

void TextView::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) {
        return;
    }
    // Plain text only, whatever else the clipboard holds.
    QMimeData plain;
    plain.setText(source->text());
    guarded([&]() { QTextEdit::insertFromMimeData(&plain); });
}

void TextView::focusInEvent(QFocusEvent* event) {
    TextViewDelegate* delegate = m_delegate.get();
    if (delegate != nullptr && !delegate->textViewShouldBeginEditing(this)) {
        clearFocus();
        return;
    }
    QTextEdit::focusInEvent(event);
    if (TextViewDelegate* told = m_delegate.get()) {
        told->textViewDidBeginEditing(this);
    }
}

void TextView::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    if (TextViewDelegate* delegate = m_delegate.get()) {
        delegate->textViewDidEndEditing(this);
    }
}

void TextView::wheelEvent(QWheelEvent* event) {
    if (m_scrollEnabled) {
        QTextEdit::wheelEvent(event);
    } else {
        // An ignored wheel event passes to the parent, so a scrolling view around this one can use
        // it.
        event->ignore();
    }
}
