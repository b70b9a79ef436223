/*
 * Turns a phone window, moves focus between inputs and puts alerts over the keyboard band, then
 * reads sizes, stacking order and recorded calls back. Key handling and focus need an active
 * window, so the tests activate it and wait before they send events. Screens live on the stack and
 * are destroyed before the window, which is why the root is taken off the window at the end of a
 * test. The band follows the focus through the event loop, so a focus change is followed by
 * settle() before its effect is checked.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "managers/AlertManager.h"
#include "managers/AlertQueue.h"
#include "platform/AlertPresentation.h"
#include "platform/Badge.h"
#include "platform/ui/AlertOverlay.h"
#include "platform/ui/KeyboardPanel.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/QtAlertPresenter.h"
#include "platform/ui/ViewController.h"
#include "support/PointerClick.h"
#include "support/Screenshot.h"

namespace {
// Notes the orientation passed in together with the one in force during the call, which shows on
// which side of the change the call came.
class TurningScreen : public ViewController {
public:
    bool allowLandscape = true;
    QStringList calls;

    bool shouldAutorotateToInterfaceOrientation(int orientation) override {
        // With landscape off, orientation 1 is the only one accepted.
        return allowLandscape || orientation == 1;
    }
    void willRotateToInterfaceOrientation(int orientation, double) override {
        calls << QString("will %1 at %2")
                     .arg(QString::number(orientation), QString::number(interfaceOrientation()));
    }
    void didRotateFromInterfaceOrientation(int from) override {
        calls << QString("did from %1 at %2")
                     .arg(QString::number(from), QString::number(interfaceOrientation()));
    }
};
}  // namespace

TEST(PhoneWindow, TurnsWithTheKeysAsFarAsTheScreenAllows) {
    PhoneWindow window;
    TurningScreen screen;
    window.setRootViewController(&screen);
    window.makeKeyAndVisible();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.size(), QSize(320, 480));
    EXPECT_EQ(window.statusBarFrame(), QRectF(0, 0, 320, 20));

    QTest::keyClick(&window, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(window.orientation(), 3);
    EXPECT_EQ(window.size(), QSize(480, 320));
    // The frame is not turned with the window: the bar stays 20 wide and 480 long although the
    // window is now 480 by 320.
    EXPECT_EQ(window.statusBarFrame(), QRectF(0, 0, 20, 480)) << "portrait coordinates";
    // The bar takes 20 off the height: 320 - 20 = 300.
    EXPECT_EQ(screen.view()->size(), QSize(480, 300));
    // The "will" call still sees the old orientation 1, the "did" call already the new 3.
    EXPECT_EQ(screen.calls, QStringList({"will 3 at 1", "did from 1 at 3"}));

    QTest::keyClick(&window, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(window.orientation(), 2);
    // Right undoes left: from 2 it goes to 3 and then to 1, and one more press leads to 4.
    QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(window.orientation(), 1);
    QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(window.orientation(), 4);
    TestSupport::saveScreenshot(&window, "window-landscape");

    // Back to upright while landscape is still allowed, so the refusal below starts from 1.
    window.setOrientation(1);
    screen.allowLandscape = false;
    // A turn the screen refuses returns false and leaves the orientation alone.
    EXPECT_FALSE(window.rotateLeft());
    EXPECT_EQ(window.orientation(), 1);

    window.setStatusBarHidden(true);
    EXPECT_TRUE(window.statusBarFrame().isEmpty());
    EXPECT_EQ(screen.view()->size(), QSize(320, 480));
    window.setRootViewController(nullptr);
}

TEST(PhoneWindow, KeyboardComesUpWhileATextInputHasFocus) {
    PhoneWindow window;
    ViewController screen;
    auto* field = new QLineEdit(screen.view());
    field->setGeometry(10, 10, 200, 30);
    // A dynamic property on the input names the return key; the panel takes it over when the field
    // gets the focus.
    field->setProperty("returnKeyTitle", "Send");
    auto* readOnly = new QLineEdit(screen.view());
    readOnly->setReadOnly(true);
    readOnly->setGeometry(10, 50, 200, 30);
    window.setRootViewController(&screen);
    int changes = 0;
    QObject::connect(&window, &PhoneWindow::keyboardChanged, [&] { ++changes; });
    window.makeKeyAndVisible();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    field->setFocus();
    TestSupport::settle();
    EXPECT_TRUE(window.isKeyboardUp());
    EXPECT_TRUE(window.keyboardPanel()->isVisible());
    // The band is 215 high and ends at the window's lower edge, so its top is at 480 - 215 = 265.
    EXPECT_EQ(window.keyboardPanel()->geometry(), QRect(0, 480 - 215, 320, 215));
    EXPECT_EQ(window.keyboardPanel()->returnKeyTitle(), "Send");
    Badge::setNumber(3);
    TestSupport::saveScreenshot(&window, "window-keyboard");

    // Focus on an input that cannot be typed into counts as no text input, so the band goes down.
    readOnly->setFocus();
    TestSupport::settle();
    EXPECT_FALSE(window.isKeyboardUp());
    // One signal for the rise and one for the fall; a repeat without a change would raise the
    // count.
    EXPECT_EQ(changes, 2);
    // The badge number is static, so it is put back for the tests that follow.
    Badge::setNumber(0);
    window.setRootViewController(nullptr);
}

namespace {
// A screen whose button sits on the keyboard band's top edge while the band is up and at the
// bottom of the window otherwise, as the composer's bar does.
class BarScreen : public ViewController {
public:
    QLineEdit* field = nullptr;
    QPushButton* button = nullptr;
    int clicks = 0;

    bool shouldAutorotateToInterfaceOrientation(int) override { return true; }
    void place(bool keyboardUp) {
        // In a view 460 high the button's y is 460 - 215 - 35 = 210 with the band up and 460 - 35
        // = 425 without it.
        const int bottom = view()->height() - (keyboardUp ? 215 : 0);
        button->setGeometry(250, bottom - 35, 60, 30);
    }

protected:
    // The field and the button are null until the view loads, so tests touch them only after the
    // window has been shown.
    void viewDidLoad() override {
        field = new QLineEdit(view());
        field->setGeometry(10, 10, 200, 30);
        button = new QPushButton("Send", view());
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    }
};

// Qt keeps sibling widgets in stacking order in the parent's child list, the topmost last. Two
// results can be compared only when both widgets have the same parent.
int stackIndex(const QWidget* widget) {
    return widget->parentWidget()->children().indexOf(const_cast<QWidget*>(widget));
}
}  // namespace

TEST(PhoneWindow, OneClickOnAButtonAboveTheBandActsOnIt) {
    PhoneWindow window;
    BarScreen screen;
    window.setRootViewController(&screen);
    QObject::connect(&window, &PhoneWindow::keyboardChanged, [&](bool up) { screen.place(up); });
    window.makeKeyAndVisible();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    screen.field->setFocus();
    TestSupport::settle();
    ASSERT_TRUE(window.isKeyboardUp());
    screen.place(true);

    // The press takes the focus from the field. If the band went down right then, the button would
    // move from under the pointer before the release and the click would be lost, so the band has
    // to wait for the release.
    TestSupport::clickAsPointer(screen.button);
    EXPECT_EQ(screen.clicks, 1) << "the click is not lost to the relayout";
    EXPECT_FALSE(window.isKeyboardUp()) << "the button took the focus: the band goes after";
    EXPECT_EQ(screen.button->y(), screen.view()->height() - 35);

    // A press that ends on a text input keeps the band.
    screen.field->setFocus();
    TestSupport::settle();
    TestSupport::clickAsPointer(screen.field);
    EXPECT_TRUE(window.isKeyboardUp());
    window.setRootViewController(nullptr);
}

TEST(PhoneWindow, AlertsStayAboveTheBandAndTakeClicks) {
    PhoneWindow window;
    BarScreen screen;
    window.setRootViewController(&screen);
    QtAlertPresenter presenter;
    presenter.setWindow(&window);
    AlertPresenter::setCurrent(&presenter);
    window.makeKeyAndVisible();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    AlertManager::showWarningAlertWithText("Wrong answer", nullptr);
    auto* alert = window.findChild<AlertOverlay*>("alertView");
    ASSERT_NE(alert, nullptr);
    // The screen gives its field the keyboard again under the alert (a new captcha came).
    screen.field->setFocus();
    TestSupport::settle();
    ASSERT_TRUE(window.isKeyboardUp());
    // The band came up after the alert and would normally lie on top of it; the alert must still
    // have the higher index.
    EXPECT_GT(stackIndex(alert), stackIndex(window.keyboardPanel()));
    window.rotateLeft();
    EXPECT_GT(stackIndex(alert), stackIndex(window.keyboardPanel())) << "after a relayout too";
    TestSupport::saveScreenshot(&window, "window-alert-over-keyboard");

    TestSupport::clickAsPointer(alert->button(0));
    // The answer has to reach the shared queue as well, or it would still count the alert as
    // displayed.
    EXPECT_FALSE(AlertQueue::standardAlertQueue()->displaying());
    // The presenter is a local, so the global pointer to it is cleared before it goes out of
    // scope.
    AlertPresenter::setCurrent(nullptr);
    window.setRootViewController(nullptr);
}

TEST(PhoneWindow, RotationKeysWorkWhileATextInputHasFocus) {
    PhoneWindow window;
    BarScreen screen;
    window.setRootViewController(&screen);
    window.makeKeyAndVisible();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    screen.field->setText("two words");
    screen.field->setFocus();
    // Position 9 is the end of "two words" (3 + 1 + 5). A word move to the left would put the
    // cursor at 4, so an unchanged 9 shows that the field never acted on the key.
    screen.field->setCursorPosition(9);
    TestSupport::settle();

    QTest::keyClick(screen.field, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(window.orientation(), 3);
    EXPECT_EQ(screen.field->cursorPosition(), 9) << "not a word move";
    QTest::keyClick(screen.field, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(window.orientation(), 1);
    // With Shift it is the field's own selection by words.
    QTest::keyClick(screen.field, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window.orientation(), 1);
    // Here the field does act: the selection runs from 9 back to 4.
    EXPECT_EQ(screen.field->selectedText(), "words");

    // A text box as the composer's takes them no more than a line does.
    auto* box = new QTextEdit(screen.view());
    box->setGeometry(10, 50, 200, 60);
    // A child added to a view that is already visible stays hidden until shown, and a hidden
    // widget cannot take the focus.
    box->show();
    box->setFocus();
    TestSupport::settle();
    QTest::keyClick(box, Qt::Key_Right, Qt::ControlModifier);
    // Right from the upright 1 leads to 4.
    EXPECT_EQ(window.orientation(), 4);
    window.setRootViewController(nullptr);
}
