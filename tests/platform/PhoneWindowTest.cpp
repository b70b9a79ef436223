#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/Badge.h"
#include "platform/ui/KeyboardPanel.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ViewController.h"
#include "support/Screenshot.h"

namespace {
class TurningScreen : public ViewController {
public:
    bool allowLandscape = true;
    QStringList calls;

    bool shouldAutorotateToInterfaceOrientation(int orientation) override {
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
    EXPECT_EQ(window.statusBarFrame(), QRectF(0, 0, 20, 480)) << "portrait coordinates";
    EXPECT_EQ(screen.view()->size(), QSize(480, 300));
    EXPECT_EQ(screen.calls, QStringList({"will 3 at 1", "did from 1 at 3"}));

    QTest::keyClick(&window, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(window.orientation(), 2);
    QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(window.orientation(), 1);
    QTest::keyClick(&window, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(window.orientation(), 4);
    TestSupport::saveScreenshot(&window, "window-landscape");

    window.setOrientation(1);
    screen.allowLandscape = false;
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
    EXPECT_EQ(window.keyboardPanel()->geometry(), QRect(0, 480 - 215, 320, 215));
    EXPECT_EQ(window.keyboardPanel()->returnKeyTitle(), "Send");
    Badge::setNumber(3);
    TestSupport::saveScreenshot(&window, "window-keyboard");

    readOnly->setFocus();
    TestSupport::settle();
    EXPECT_FALSE(window.isKeyboardUp());
    EXPECT_EQ(changes, 2);
    Badge::setNumber(0);
    window.setRootViewController(nullptr);
}
