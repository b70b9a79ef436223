#pragma once

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>

class KeyboardPanel;
class StatusBar;
class ViewController;

// The handset's one window: 320 x 480 in portrait, 480 x 320 in landscape (Ctrl+Left and
// Ctrl+Right turn it, as far as the screen on top allows), with a 20-high status bar on top and,
// while a text input holds the focus, a keyboard panel over the bottom 215 (portrait) or 162
// (landscape). The root screen's view fills the area under the status bar.
class PhoneWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShortSide = 320;
    static constexpr int kLongSide = 480;

    explicit PhoneWindow(QWidget* parent = nullptr);
    ~PhoneWindow() override;

    // Work every new window gets before it is first shown: a part that needs a window of
    // another kind (the web engine's) gets it then, so the window is never made again later,
    // which would make it jump.
    using Preparation = std::function<void(PhoneWindow* window)>;
    static void setPreparation(Preparation preparation);

    // The window made last that is still there, or null.
    static PhoneWindow* instance();
    // The orientation of instance(); portrait without a window.
    static int currentOrientation();
    // The status bar's frame of instance() in portrait coordinates: in landscape its width is
    // its thickness; zero-sized while hidden. Without a window, a visible bar in portrait.
    static QRectF currentStatusBarFrame();
    static int keyboardHeightFor(int orientation);

    void setRootViewController(ViewController* controller);
    ViewController* rootViewController() const;
    // Shows the window with the root screen appearing in it.
    void makeKeyAndVisible();

    int orientation() const { return m_orientation; }
    // Turns to the orientation when the root screen allows it; false when it refused.
    bool setOrientation(int orientation);
    bool rotateLeft();
    bool rotateRight();

    QRectF statusBarFrame() const;
    StatusBar* statusBar() const { return m_statusBar; }
    // "Mirvo", and the badge in parentheses while it is above 0.
    static QString titleForBadge(int badge);
    bool isStatusBarHidden() const { return m_statusBarHidden; }
    void setStatusBarHidden(bool hidden);

    bool isKeyboardUp() const { return m_keyboardUp; }
    KeyboardPanel* keyboardPanel() const { return m_keyboard; }
    // The area under the status bar that the root screen fills.
    QWidget* contentArea() const { return m_content; }

    // Whether the widget takes typed text (a line or text edit that can be edited).
    static bool isTextInput(const QWidget* widget);

signals:
    void orientationChanged(int orientation, int fromOrientation);
    void keyboardChanged(bool up);
    void closing();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Sees the rotation keys before a text input takes them, and the end of a press that took
    // the focus from a text input.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static Preparation& preparation();
    void layoutParts();
    void focusChanged(QWidget* old, QWidget* now);
    void setKeyboardUp(bool up);
    // Whether the focus is on a text input of this window.
    bool focusWantsKeyboard() const;
    // The band over the screens, under every alert and action sheet.
    void raiseKeyboard();
    void hidingWidget(const QObject* hidden);

    int m_orientation = 1;
    bool m_statusBarHidden = false;
    bool m_keyboardUp = false;
    bool m_closed = false;
    // The focus left a text input during a press: the band goes once the press has ended.
    bool m_keyboardDownPending = false;
    // A Tab key is being handled: the focus it moves is the user's choice.
    bool m_tabKeyDown = false;
    // A text input that Qt gave the focus to by itself; it does not keep it.
    QPointer<QWidget> m_unwantedFocus;
    StatusBar* m_statusBar = nullptr;
    QWidget* m_content = nullptr;
    KeyboardPanel* m_keyboard = nullptr;
    QPointer<ViewController> m_root;
};
