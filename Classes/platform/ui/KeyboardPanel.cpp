/*
 * Draws the keyboard and turns mouse presses on it into key events for the focused text input.
 * setTextInput chooses the keyboard; painting, hit testing and keyCentre then take their keys from
 * keys(), which lays them out afresh from the mode and the panel's size. A left press records the
 * index of the key under it, and a release on the same key goes through press to sendKey. Shift
 * and the mode switch change the panel's own state and send nothing.
 */
#include "platform/ui/KeyboardPanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/PhoneWindow.h"

namespace {
// Answers -1 when no key is hit. QRectF counts its edges as inside, so a point on the border of
// two keys goes to the earlier one in the list.
int indexAt(const QList<KeyboardKey>& keys, const QPointF& point) {
    for (int i = 0; i < keys.size(); ++i) {
        if (keys.at(i).area.contains(point) && keys.at(i).kind != KeyboardKey::Blank) {
            return i;
        }
    }
    return -1;
}

// Needs a non-empty string. "a" gives 0x41, which is Qt::Key_A; "€" is U+20AC, beyond Latin-1, and
// gives Key_unknown, so the event's text alone tells what was typed.
int keyCode(const QString& character) {
    const QChar c = character.at(0).toUpper();
    if (c == ' ') {
        return Qt::Key_Space;
    }
    // Qt's key codes for the Latin-1 characters are their upper-case code points.
    return c.unicode() < 0x100 ? int(c.unicode()) : int(Qt::Key_unknown);
}
}  // namespace

KeyboardPanel::KeyboardPanel(QWidget* parent) : QWidget(parent) {
    // Never the focus: a click on a key leaves it on the input being typed in.
    setFocusPolicy(Qt::NoFocus);
    setObjectName("keyboardPanel");
}

// Starts afresh for a null input too: letters, unshifted, no key held, default return title. The
// phone pad is tested first and so wins when an input has both hints.
void KeyboardPanel::setTextInput(QWidget* input) {
    m_shifted = false;
    m_pressed = -1;
    m_mode = KeyboardKeys::Letters;
    QString title;
    if (input != nullptr) {
        title = input->property("returnKeyTitle").toString();
        const Qt::InputMethodHints hints = input->inputMethodHints();
        if (hints & Qt::ImhDialableCharactersOnly) {
            m_mode = KeyboardKeys::PhonePad;
        } else if (hints & Qt::ImhDigitsOnly) {
            m_mode = KeyboardKeys::NumberPad;
        }
    }
    setReturnKeyTitle(title);
}

void KeyboardPanel::setReturnKeyTitle(const QString& title) {
    m_returnKeyTitle = title;
    update();
}

QList<KeyboardKey> KeyboardPanel::keys() const {
    return KeyboardKeys::layout(m_mode, size());
}

// A null text, the default, matches any key of the kind. Character keys are compared by their
// unshifted text, so "a" is found while the panel shows "A".
QPoint KeyboardPanel::keyCentre(KeyboardKey::Kind kind, const QString& text) const {
    for (const KeyboardKey& key : keys()) {
        if (key.kind == kind && (text.isNull() || key.text == text)) {
            return key.area.center().toPoint();
        }
    }
    return QPoint(-1, -1);
}

QString KeyboardPanel::label(const KeyboardKey& key) const {
    switch (key.kind) {
        case KeyboardKey::Character:
            return m_shifted ? key.text.toUpper() : key.text;
        case KeyboardKey::Shift:
            return QString::fromUtf8("⇧");
        case KeyboardKey::Backspace:
            return QString::fromUtf8("⌫");
        case KeyboardKey::Switch:
            return m_mode == KeyboardKeys::Symbols ? QString("ABC") : QString(".?123");
        case KeyboardKey::Return:
            return m_returnKeyTitle.isEmpty() ? qtTrId("KeyboardReturn") : m_returnKeyTitle;
        case KeyboardKey::Space:
        case KeyboardKey::Blank:
            break;
    }
    return QString();
}

void KeyboardPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(160, 166, 178));
    background.setColorAt(1, QColor(112, 118, 132));
    painter.fillRect(rect(), background);

    QFont font = painter.font();
    // Two fifths of a row: 216 pixels of height make rows of 54 and text of 21.
    font.setPixelSize(qMax(10, int(height() / 4.0 * 0.4)));
    painter.setFont(font);
    const QList<KeyboardKey> all = keys();
    for (int i = 0; i < all.size(); ++i) {
        const KeyboardKey& key = all.at(i);
        const bool plain = key.kind == KeyboardKey::Character || key.kind == KeyboardKey::Space;
        QColor face = plain ? QColor(Qt::white) : QColor(190, 194, 202);
        if (key.kind == KeyboardKey::Shift && m_shifted) {
            face = Qt::white;
        }
        if (i == m_pressed) {
            face = face.darker(125);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(face);
        // The face is smaller than the key's area; a press in the gap still counts, since indexAt
        // tests the whole area.
        painter.drawRoundedRect(key.area.adjusted(2, 4, -2, -4), 5, 5);
        painter.setPen(Qt::black);
        painter.drawText(key.area, Qt::AlignCenter, label(key));
    }
}

void KeyboardPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) {
        m_pressed = indexAt(keys(), event->position());
        update();
    }
}

void KeyboardPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a quick double tap is a press of its own.
    mousePressEvent(event);
}

void KeyboardPanel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void KeyboardPanel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QList<KeyboardKey> all = keys();
    const int pressed = m_pressed;
    m_pressed = -1;
    update();
    // Without the test for -1, a press and a release that both miss the keys would compare equal
    // and index the list at -1.
    if (pressed >= 0 && pressed == indexAt(all, event->position())) {
        press(all.at(pressed));
    }
}

void KeyboardPanel::wheelEvent(QWheelEvent* event) {
    event->accept();
}

void KeyboardPanel::press(const KeyboardKey& key) {
    switch (key.kind) {
        case KeyboardKey::Character: {
            const bool upper = m_shifted;
            // Shift lasts for one character; it is read before it is dropped, so the event still
            // carries the upper case.
            m_shifted = false;
            sendKey(keyCode(key.text), upper ? key.text.toUpper() : key.text,
                    upper ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case KeyboardKey::Space:
            sendKey(Qt::Key_Space, " ", Qt::NoModifier);
            break;
        case KeyboardKey::Backspace:
            sendKey(Qt::Key_Backspace, QString(), Qt::NoModifier);
            break;
        case KeyboardKey::Return:
            sendKey(Qt::Key_Return, "\r", Qt::NoModifier);
            break;
        case KeyboardKey::Shift:
            m_shifted = !m_shifted;
            break;
        case KeyboardKey::Switch:
            m_shifted = false;
            m_mode =
                m_mode == KeyboardKeys::Symbols ? KeyboardKeys::Letters : KeyboardKeys::Symbols;
            break;
        case KeyboardKey::Blank:
            break;
    }
    update();
}

// Types into whatever has the focus now, not the widget given to setTextInput, and drops the key
// unless that is a text input in the panel's window. sendEvent returns after the press has been
// handled, so the guarded pointer tells whether the input still exists for the release.
void KeyboardPanel::sendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
    QPointer<QWidget> input = QApplication::focusWidget();
    if (input == nullptr || input->window() != window() || !PhoneWindow::isTextInput(input)) {
        return;
    }
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(input, &down);
    // The press may have closed the keyboard, or the screen with the input.
    if (input != nullptr) {
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(input, &up);
    }
}
