/*
 * Puts a line edit's user input before a delegate. Key presses, input method text and drops all
 * pass through guarded, which tries the edit silently, shows the delegate the old text with the
 * proposed change, and then keeps or drops it. Focus events are turned into calls about the
 * beginning and end of editing, and the keyboard settings are merged into Qt's input hints.
 */
#include "platform/ui/TextField.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include "platform/ui/MirvoFonts.h"

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    setFont(MirvoFonts::defaultTextfieldFont());
    // The menu's cut and paste would change the text without going through guarded.
    setContextMenuPolicy(Qt::NoContextMenu);
    // Follows textChanged, so it also fires for setText in code, but stays quiet while guarded
    // blocks the signals.
    connect(this, &QLineEdit::textChanged, this, &TextField::editingChanged);
}

void TextField::setBorderStyle(BorderStyle style) {
    switch (style) {
        case BorderNone:
            setFrame(false);
            setStyleSheet("QLineEdit { border: none; background: transparent; }");
            break;
        case BorderLine:
            setStyleSheet("QLineEdit { border: 1px solid rgb(90, 90, 90); background: white; }");
            break;
        case BorderBezel:
            setStyleSheet("QLineEdit { border: 2px inset rgb(140, 140, 140); background: white; }");
            break;
        case BorderRoundedRect:
            setStyleSheet(
                "QLineEdit { border: 1px solid rgb(150, 150, 150); border-radius: 7px;"
                " background: white; padding: 0 4px; }");
            break;
    }
}

void TextField::setSecureTextEntry(bool secure) {
    setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::setReturnKeyTitle(const QString& title) {
    setProperty("returnKeyTitle", title);
}

void TextField::setKeyboardType(KeyboardType type) {
    m_keyboardType = type;
    updateHints();
}

void TextField::setAutocorrection(bool on) {
    m_autocorrection = on;
    updateHints();
}

// Builds the hints from both settings each time, so changing the keyboard type does not lose the
// autocorrection choice, or the other way round.
void TextField::updateHints() {
    Qt::InputMethodHints hints = m_autocorrection ? Qt::ImhNone : Qt::ImhNoPredictiveText;
    switch (m_keyboardType) {
        case KeyboardDefault:
            break;
        case KeyboardAsciiCapable:
            hints |= Qt::ImhLatinOnly;
            break;
        case KeyboardNumbersAndPunctuation:
            hints |= Qt::ImhPreferNumbers;
            break;
        case KeyboardUrl:
            hints |= Qt::ImhUrlCharactersOnly;
            break;
        case KeyboardNumberPad:
            hints |= Qt::ImhDigitsOnly;
            break;
        case KeyboardPhonePad:
            hints |= Qt::ImhDialableCharactersOnly;
            break;
        case KeyboardNamePhonePad:
            hints |= Qt::ImhPreferNumbers;
            break;
        case KeyboardEmailAddress:
            hints |= Qt::ImhEmailCharactersOnly;
            break;
    }
    setInputMethodHints(hints);
}

void TextField::resignFirstResponder() {
    clearFocus();
}

bool TextField::becomeFirstResponder() {
    setFocus(Qt::OtherFocusReason);
    // Asks the window and not hasFocus(), which would be false while the window is inactive. The
    // result is false when the focus did not stay here, as when the delegate refuses in
    // focusInEvent.
    return window()->focusWidget() == this;
}

// Typing d after abc: the edit runs silently and gives abcd, the field is set back to abc with its
// old cursor, and the delegate is asked. On yes abcd and its cursor are put back and the signals
// sent; on no the field is already as it was.
template <typename Edit>
void TextField::guarded(Edit edit) {
    const QString before = text();
    const int cursor = cursorPosition();
    {
        // Listeners hear of the change only once it has been accepted.
        const QSignalBlocker quiet(this);
        edit();
    }
    const QString after = text();
    // Arrow keys and other input that leaves the text alone end here, with the new cursor position
    // kept and the delegate not asked.
    if (after == before) {
        return;
    }
    QString replacement;
    const TextRange range = TextRange::changed(before, after, &replacement);
    if (TextFieldDelegate* delegate = m_delegate.get()) {
        // The delegate is asked with the text as it was, as before a keystroke shows.
        const int afterCursor = cursorPosition();
        // The blocker lasts to the end of this block, so listeners hear nothing of the step back
        // and forth, and the signals below get through.
        const QSignalBlocker quiet(this);
        setText(before);
        setCursorPosition(cursor);
        if (!delegate->shouldChangeCharactersInRange(this, range, replacement)) {
            return;
        }
        setText(after);
        setCursorPosition(afterCursor);
    }
    // Sent by hand, because the line edit's own signals were blocked while the text changed.
    emit textChanged(after);
    emit textEdited(after);
}

void TextField::keyPressEvent(QKeyEvent* event) {
    // Return goes to the delegate and not to QLineEdit, so returnPressed is not emitted for it.
    // Accepting the event keeps it from travelling on to a parent widget.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (TextFieldDelegate* delegate = m_delegate.get()) {
            delegate->textFieldShouldReturn(this);
        }
        event->accept();
        return;
    }
    // Pasting and deleting by keyboard shortcut come this way too, so they are put to the delegate
    // like typed characters.
    guarded([&]() { QLineEdit::keyPressEvent(event); });
}

void TextField::inputMethodEvent(QInputMethodEvent* event) {
    guarded([&]() { QLineEdit::inputMethodEvent(event); });
}

void TextField::dropEvent(QDropEvent* event) {
    guarded([&]() { QLineEdit::dropEvent(event); });
}

void TextField::focusInEvent(QFocusEvent* event) {
    TextFieldDelegate* delegate = m_delegate.get();
    // A refusal gives the focus up before the line edit has handled gaining it.
    if (delegate != nullptr && !delegate->textFieldShouldBeginEditing(this)) {
        clearFocus();
        return;
    }
    QLineEdit::focusInEvent(event);
    // Fetched again, because the delegate may have been dropped while the calls above ran.
    if (TextFieldDelegate* told = m_delegate.get()) {
        told->textFieldDidBeginEditing(this);
    }
}

void TextField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (TextFieldDelegate* delegate = m_delegate.get()) {
        delegate->textFieldDidEndEditing(this);
    }
}
