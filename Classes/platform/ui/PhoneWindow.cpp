#include "platform/ui/PhoneWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>

#include "platform/AlertPresentation.h"
#include "platform/Badge.h"
#include "platform/ui/AlertOverlay.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/KeyboardPanel.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ViewController.h"

namespace {
QPointer<PhoneWindow>& current() {
    static QPointer<PhoneWindow> window;
    return window;
}

// Turning the handset to the left brings its right side up, and so on round.
const int kLeftTurn[] = {0, 3, 4, 2, 1};
const int kRightTurn[] = {0, 4, 3, 1, 2};
}  // namespace

PhoneWindow::Preparation& PhoneWindow::preparation() {
    static Preparation prepare;
    return prepare;
}

void PhoneWindow::setPreparation(Preparation prepare) {
    preparation() = std::move(prepare);
}

PhoneWindow::PhoneWindow(QWidget* parent) : QWidget(parent) {
    current() = this;
    // The badge shows in the title too, where the desktop shows windows by name.
    setWindowTitle(titleForBadge(Badge::number()));
    connect(Badge::instance(), &Badge::changed, this,
            [this](int badge) { setWindowTitle(titleForBadge(badge)); });
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);

    m_statusBar = new StatusBar(this);
    m_content = new QWidget(this);
    m_content->setAutoFillBackground(true);
    QPalette white = m_content->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_content->setPalette(white);
    m_keyboard = new KeyboardPanel(this);
    m_keyboard->hide();
    setFixedSize(kShortSide, kLongSide);
    if (const Preparation& prepare = preparation()) {
        prepare(this);
    }

    auto* left = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left), this);
    connect(left, &QShortcut::activated, this, [this]() { rotateLeft(); });
    auto* right = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right), this);
    connect(right, &QShortcut::activated, this, [this]() { rotateRight(); });
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, [this]() { close(); });
    connect(qApp, &QApplication::focusChanged, this, &PhoneWindow::focusChanged);
    qApp->installEventFilter(this);
    layoutParts();
    // The window itself holds the focus while no input does: activated, it gives the focus back
    // to itself rather than to its first text input.
    setFocus(Qt::OtherFocusReason);
}

PhoneWindow::~PhoneWindow() {
    // The widgets deleted after this part of the window move the focus: what the application
    // reports then must not reach a window that is no longer one.
    disconnect(qApp, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
    if (m_root != nullptr && m_root->isViewLoaded() && m_root->view()->parent() == m_content) {
        m_root->view()->setParent(nullptr);
    }
}

QString PhoneWindow::titleForBadge(int badge) {
    return badge > 0 ? QString("Mirvo (%1)").arg(badge) : QString("Mirvo");
}

PhoneWindow* PhoneWindow::instance() {
    return current();
}

int PhoneWindow::currentOrientation() {
    return current() == nullptr ? int(InterfaceOrientationPortrait) : current()->orientation();
}

QRectF PhoneWindow::currentStatusBarFrame() {
    if (current() == nullptr) {
        return QRectF(0, 0, kShortSide, StatusBar::kHeight);
    }
    return current()->statusBarFrame();
}

int PhoneWindow::keyboardHeightFor(int orientation) {
    return isLandscapeOrientation(orientation) ? 162 : 215;
}

void PhoneWindow::setRootViewController(ViewController* controller) {
    if (m_root != nullptr && m_root->isViewLoaded() && m_root->view()->parent() == m_content) {
        m_root->view()->hide();
        m_root->view()->setParent(nullptr);
    }
    m_root = controller;
    if (controller != nullptr) {
        QWidget* view = controller->view();
        view->setParent(m_content);
        view->setGeometry(m_content->rect());
        view->show();
    }
}

ViewController* PhoneWindow::rootViewController() const {
    return m_root;
}

void PhoneWindow::makeKeyAndVisible() {
    if (m_root != nullptr) {
        m_root->viewWillAppear(false);
    }
    show();
    raise();
    activateWindow();
    if (m_root != nullptr) {
        m_root->viewDidAppear(false);
    }
}

bool PhoneWindow::setOrientation(int orientation) {
    if (orientation < 1 || orientation > 4 || orientation == m_orientation) {
        return false;
    }
    if (m_root != nullptr && !m_root->shouldAutorotateToInterfaceOrientation(orientation)) {
        return false;
    }
    const int from = m_orientation;
    if (m_root != nullptr) {
        m_root->willRotateToInterfaceOrientation(orientation, 0.3);
    }
    m_orientation = orientation;
    if (isLandscapeOrientation(orientation)) {
        setFixedSize(kLongSide, kShortSide);
    } else {
        setFixedSize(kShortSide, kLongSide);
    }
    layoutParts();
    if (m_root != nullptr) {
        m_root->didRotateFromInterfaceOrientation(from);
    }
    emit orientationChanged(orientation, from);
    return true;
}

bool PhoneWindow::rotateLeft() {
    return setOrientation(kLeftTurn[m_orientation]);
}

bool PhoneWindow::rotateRight() {
    return setOrientation(kRightTurn[m_orientation]);
}

QRectF PhoneWindow::statusBarFrame() const {
    if (m_statusBarHidden) {
        return QRectF();
    }
    if (isLandscapeOrientation(m_orientation)) {
        return QRectF(0, 0, StatusBar::kHeight, kLongSide);
    }
    return QRectF(0, 0, kShortSide, StatusBar::kHeight);
}

void PhoneWindow::setStatusBarHidden(bool hidden) {
    m_statusBarHidden = hidden;
    layoutParts();
}

bool PhoneWindow::isTextInput(const QWidget* widget) {
    if (widget == nullptr) {
        return false;
    }
    if (auto* line = qobject_cast<const QLineEdit*>(widget)) {
        return !line->isReadOnly();
    }
    if (auto* text = qobject_cast<const QTextEdit*>(widget)) {
        return !text->isReadOnly();
    }
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
        return !plain->isReadOnly();
    }
    return false;
}

void PhoneWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutParts();
}

void PhoneWindow::closeEvent(QCloseEvent* event) {
    if (!m_closed) {
        m_closed = true;
        emit closing();
    }
    event->accept();
}

void PhoneWindow::layoutParts() {
    const int top = m_statusBarHidden ? 0 : StatusBar::kHeight;
    m_statusBar->setVisible(!m_statusBarHidden);
    m_statusBar->setGeometry(0, 0, width(), StatusBar::kHeight);
    m_content->setGeometry(0, top, width(), height() - top);
    if (m_root != nullptr && m_root->isViewLoaded() && m_root->view()->parent() == m_content) {
        m_root->view()->setGeometry(m_content->rect());
    }
    const int keyboard = keyboardHeightFor(m_orientation);
    m_keyboard->setGeometry(0, height() - keyboard, width(), keyboard);
    raiseKeyboard();
}

void PhoneWindow::raiseKeyboard() {
    m_keyboard->raise();
    QList<QWidget*> alerts;
    for (QObject* child : children()) {
        if (auto* overlay = qobject_cast<AlertOverlay*>(child)) {
            alerts.append(overlay);
        }
    }
    // In their own order, so the newest alert stays the top one.
    for (QWidget* alert : alerts) {
        alert->raise();
    }
}

bool PhoneWindow::focusWantsKeyboard() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && isAncestorOf(focus) && isTextInput(focus);
}

void PhoneWindow::focusChanged(QWidget*, QWidget* now) {
    if (now != nullptr && now == m_unwantedFocus) {
        // Qt moved the focus on by itself: it goes nowhere instead of opening the keyboard.
        m_unwantedFocus = nullptr;
        setFocus(Qt::OtherFocusReason);
        return;
    }
    if (now == nullptr && isActiveWindow()) {
        QTimer::singleShot(0, this, [this]() {
            if (QApplication::focusWidget() == nullptr && isActiveWindow()) {
                setFocus(Qt::OtherFocusReason);
            }
        });
    }
    const bool up = now != nullptr && isAncestorOf(now) && isTextInput(now);
    if (!up && m_keyboardUp && QGuiApplication::mouseButtons() != Qt::NoButton) {
        // A press on a button took the focus: dropping the band now would move the button from
        // under the pointer before the release, and the click would be lost.
        m_keyboardDownPending = true;
        return;
    }
    m_keyboardDownPending = false;
    setKeyboardUp(up);
}

bool PhoneWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            // A text input takes Ctrl+Left and Ctrl+Right as word moves before the window's
            // shortcuts can see them; in this window they turn the handset.
            auto* key = static_cast<QKeyEvent*>(event);
            auto* widget = qobject_cast<QWidget*>(watched);
            if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) &&
                key->modifiers() == Qt::ControlModifier && widget != nullptr &&
                widget->window() == this && isTextInput(widget)) {
                key->key() == Qt::Key_Left ? rotateLeft() : rotateRight();
                return true;
            }
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                m_tabKeyDown = true;
            }
            break;
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                m_tabKeyDown = false;
            }
            break;
        }
        // Every object's events pass here, the web view's items among them, which are not
        // to be called: the watched object is only compared with the widgets of the focus.
        case QEvent::Hide:
            if (!event->spontaneous()) {
                hidingWidget(watched);
            }
            break;
        case QEvent::FocusIn:
            if (QWidget* widget = QApplication::focusWidget();
                widget != nullptr && watched == widget && widget->window() == this &&
                isTextInput(widget)) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                // Tab order moves without a Tab key come from Qt itself, as the focus leaves a
                // widget that was disabled.
                if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
                    !m_tabKeyDown) {
                    m_unwantedFocus = widget;
                }
            }
            break;
        case QEvent::MouseButtonRelease:
            if (m_keyboardDownPending) {
                // After the release has reached its button, which then has its click.
                QTimer::singleShot(0, this, [this]() {
                    if (m_keyboardDownPending && QGuiApplication::mouseButtons() == Qt::NoButton) {
                        m_keyboardDownPending = false;
                        setKeyboardUp(focusWantsKeyboard());
                    }
                });
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void PhoneWindow::hidingWidget(const QObject* hidden) {
    // A screen or panel going out of sight takes its focus along: Qt would hand it to the next
    // widget in tab order, which opens the keyboard on a text input nobody chose.
    QWidget* focus = focusWidget();
    if (focus == nullptr || focus == this) {
        return;
    }
    for (QWidget* up = focus; up != nullptr && up != this; up = up->parentWidget()) {
        if (up == hidden) {
            setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void PhoneWindow::setKeyboardUp(bool up) {
    if (up) {
        m_keyboard->setTextInput(QApplication::focusWidget());
    }
    if (m_keyboardUp == up) {
        return;
    }
    m_keyboardUp = up;
    m_keyboard->setVisible(up);
    raiseKeyboard();
    emit keyboardChanged(up);
}
