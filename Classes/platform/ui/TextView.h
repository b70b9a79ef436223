#pragma once

#include <QMarginsF>
#include <QPointF>
#include <QSizeF>
#include <QTextEdit>

#include "platform/DelegateRef.h"
#include "platform/ui/TextViewDelegate.h"

// A many-line plain-text input as the handset has it: every change the user makes is put to
// the delegate first, the content's height at a width can be asked, scrolling can be switched
// off, and the content offset and inset are the scroll position and the document's margins.
class TextView : public QTextEdit {
    Q_OBJECT
public:
    explicit TextView(QWidget* parent = nullptr);

    void setDelegate(TextViewDelegate* delegate) { m_delegate = delegate; }
    TextViewDelegate* delegate() const { return m_delegate.get(); }

    QString text() const { return toPlainText(); }
    // Plain text only; the delegate is not asked about changes made in code.
    void setText(const QString& text);
    bool isEditable() const { return !isReadOnly(); }
    void setEditable(bool editable) { setReadOnly(!editable); }
    int tag() const { return m_tag; }
    void setTag(int tag) {
        m_tag = tag;
        setProperty("viewTag", tag);
    }
    void setReturnKeyTitle(const QString& title);

    // The height the text needs at the given width (the view's own width when 0).
    qreal contentHeightForWidth(qreal width = 0) const;
    QSizeF contentSize() const;
    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled);
    QPointF contentOffset() const;
    void setContentOffset(const QPointF& offset);
    QMarginsF contentInset() const { return m_inset; }
    void setContentInset(const QMarginsF& inset);
    bool isEditing() const { return hasFocus(); }
    void resignFirstResponder() { clearFocus(); }
    bool becomeFirstResponder();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    template <typename Edit>
    void guarded(Edit edit);
    void placeCursor(int position);

    DelegateRef<TextViewDelegate> m_delegate;
    int m_tag = 0;
    bool m_scrollEnabled = true;
    QMarginsF m_inset;
};
