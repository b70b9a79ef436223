#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/ui/KeyboardKeys.h"

// Stands for the handset's on-screen keyboard in the area it would cover. It takes every click
// that lands on it; a click on a key sends the focused text input the key events the real
// keyboard would (its return key is Return whatever its title), and the real keyboard works
// as well.
class KeyboardPanel : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardPanel(QWidget* parent = nullptr);

    // The input the keys type into: its return key title, and the number pad for inputs that
    // take digits only or a phone number. Starts on the letters, unshifted.
    void setTextInput(QWidget* input);
    // The title of the return key ("Send", ...); empty gives "return".
    void setReturnKeyTitle(const QString& title);
    QString returnKeyTitle() const { return m_returnKeyTitle; }
    KeyboardKeys::Mode mode() const { return m_mode; }
    bool isShifted() const { return m_shifted; }

    // The centre of the first key of that kind (and character), in the panel's coordinates;
    // (-1, -1) when the keyboard shown has none.
    QPoint keyCentre(KeyboardKey::Kind kind, const QString& text = QString()) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QList<KeyboardKey> keys() const;
    QString label(const KeyboardKey& key) const;
    void press(const KeyboardKey& key);
    // Sends the focused input a press and a release of the key, as the real keyboard does.
    void sendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers);

    QString m_returnKeyTitle;
    KeyboardKeys::Mode m_mode = KeyboardKeys::Letters;
    bool m_shifted = false;
    // The key the press went down on: a key types when the press is let go on it.
    int m_pressed = -1;
};
