#pragma once

#include <QLineEdit>

#include "platform/DelegateRef.h"
#include "platform/ui/TextFieldDelegate.h"

// A one-line text input as the handset has it: every change the user makes is put to the
// delegate first (as the range it replaces), begin and end of editing are told, and the return
// key is offered to the delegate. The return key's title shows on the keyboard panel.
class TextField : public QLineEdit {
    Q_OBJECT
public:
    enum BorderStyle { BorderNone, BorderLine, BorderBezel, BorderRoundedRect };
    // The handset's keyboards; here they only become input hints.
    enum KeyboardType {
        KeyboardDefault,
        KeyboardAsciiCapable,
        KeyboardNumbersAndPunctuation,
        KeyboardUrl,
        KeyboardNumberPad,
        KeyboardPhonePad,
        KeyboardNamePhonePad,
        KeyboardEmailAddress
    };

    explicit TextField(QWidget* parent = nullptr);

    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    TextFieldDelegate* delegate() const { return m_delegate.get(); }

    int tag() const { return m_tag; }
    void setTag(int tag) {
        m_tag = tag;
        setProperty("viewTag", tag);
    }
    void setBorderStyle(BorderStyle style);
    void setSecureTextEntry(bool secure);
    void setReturnKeyTitle(const QString& title);
    KeyboardType keyboardType() const { return m_keyboardType; }
    void setKeyboardType(KeyboardType type);
    // Off: no corrections or predictions are offered while typing (an input hint here).
    bool autocorrection() const { return m_autocorrection; }
    void setAutocorrection(bool on);
    bool isEditing() const { return hasFocus(); }

    // Gives up the keyboard focus (ends editing).
    void resignFirstResponder();
    bool becomeFirstResponder();

signals:
    // After every accepted change, by the user or in code.
    void editingChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Runs an edit of the user's; undoes it when the delegate refuses it.
    template <typename Edit>
    void guarded(Edit edit);
    void updateHints();

    DelegateRef<TextFieldDelegate> m_delegate;
    int m_tag = 0;
    KeyboardType m_keyboardType = KeyboardDefault;
    bool m_autocorrection = true;
};
