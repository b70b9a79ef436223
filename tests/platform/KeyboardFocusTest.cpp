/*
 * Checks when the on-screen keyboard comes up and where the keyboard focus goes. The fixture shows
 * a FormPage inside a NavigationController in a PhoneWindow. The tests then show alerts, push and
 * pop a page or disable a button, and look at the focus widget and at isKeyboardUp(). Focus
 * changes and queued alerts may take effect late, so the tests call settle() before they check.
 */
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "managers/AlertManager.h"
#include "managers/AlertQueue.h"
#include "platform/AlertPresentation.h"
#include "platform/ui/AlertOverlay.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/QtAlertPresenter.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"
#include "support/PointerClick.h"
#include "support/Screenshot.h"

namespace {
// A page whose first focusable widget is a text field, then a button.
class FormPage : public ViewController {
public:
    TextField* field = nullptr;
    QPushButton* button = nullptr;

protected:
    void viewDidLoad() override {
        field = new TextField(view());
        field->setGeometry(10, 10, 280, 30);
        button = new QPushButton("Go", view());
        button->setGeometry(10, 60, 100, 30);
    }
};

class KeyboardFocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        Animator::setInstant(true);
        // The alert queue is shared by the whole process, so alerts left over from an earlier test
        // must go before this test's presenter is put in place.
        AlertQueue::standardAlertQueue()->reset();
        presenter.setWindow(&window);
        AlertPresenter::setCurrent(&presenter);
        first = new FormPage;
        navigation = new NavigationController(first);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        QApplication::setActiveWindow(&window);
        // Qt gives no widget the focus while its window is inactive, so the focus checks mean
        // something only after this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        settle();
    }
    void TearDown() override {
        // The presenter dies with the fixture, so the shared pointer to it is cleared first. The
        // window likewise lets go of the navigation controller before that is deleted.
        AlertPresenter::setCurrent(nullptr);
        AlertQueue::standardAlertQueue()->reset();
        window.setRootViewController(nullptr);
        delete navigation;
        Animator::setInstant(false);
    }
    // Animations are finished on both sides of TestSupport::settle(), because work done in that
    // call, such as showing the next alert, may start new ones.
    void settle() {
        Animator::finishAll();
        TestSupport::settle();
        Animator::finishAll();
    }
    // Looks at whatever widget has the focus in the application, so it also notices a text input
    // other than the page's own field.
    bool inputHasFocus() const { return PhoneWindow::isTextInput(QApplication::focusWidget()); }

    PhoneWindow window;
    QtAlertPresenter presenter;
    FormPage* first = nullptr;
    NavigationController* navigation = nullptr;
};
}  // namespace

TEST_F(KeyboardFocusTest, AShownScreenOpensNoKeyboardByItself) {
    EXPECT_FALSE(window.isKeyboardUp());
    EXPECT_FALSE(inputHasFocus());
    // Nor does the window when it is activated again.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&window);
    settle();
    EXPECT_FALSE(window.isKeyboardUp());
    EXPECT_FALSE(inputHasFocus());
}

TEST_F(KeyboardFocusTest, AnAlertGivesTheFocusBackWhereItWasOrNowhere) {
    const struct {
        const char* name;
        bool fieldFocused;
    } cases[] = {{"field focused", true}, {"nothing focused", false}, {"field again", true}};
    for (const auto& c : cases) {
        if (c.fieldFocused) {
            first->field->setFocus();
        } else {
            // The button takes the focus away from the field of the case before, and clearing it
            // then leaves the focus nowhere.
            first->button->setFocus();
            first->button->clearFocus();
        }
        settle();
        ASSERT_EQ(window.isKeyboardUp(), c.fieldFocused) << c.name;
        AlertManager::showWarningAlertWithText("Wrong answer", nullptr);
        settle();
        auto* alert = window.findChild<AlertOverlay*>("alertView");
        ASSERT_NE(alert, nullptr) << c.name;
        TestSupport::clickAsPointer(alert->button(0));
        settle();
        EXPECT_EQ(first->field->hasFocus(), c.fieldFocused) << c.name;
        EXPECT_EQ(window.isKeyboardUp(), c.fieldFocused) << c.name;
    }
}

TEST_F(KeyboardFocusTest, TwoAlertsInARowGiveTheFocusBackToTheField) {
    first->field->setFocus();
    settle();
    AlertManager::showWarningAlertWithText("One", nullptr);
    AlertManager::showWarningAlertWithText("Two", nullptr);
    settle();
    // The alerts are shown one after the other: closing the first lets the second come up, so each
    // round looks for the overlay anew. The focus is checked only once the queue is empty.
    for (int shown = 0; shown < 2; ++shown) {
        auto* alert = window.findChild<AlertOverlay*>("alertView");
        ASSERT_NE(alert, nullptr) << shown;
        TestSupport::clickAsPointer(alert->button(0));
        settle();
    }
    EXPECT_FALSE(AlertQueue::standardAlertQueue()->displaying());
    EXPECT_TRUE(first->field->hasFocus());
}

TEST_F(KeyboardFocusTest, BackFromAPageOpensNoKeyboardOnThePageBelow) {
    auto* second = new FormPage;
    navigation->pushViewController(second, true);
    settle();
    second->field->setFocus();
    settle();
    ASSERT_TRUE(window.isKeyboardUp());
    // When the widget with the focus is hidden, Qt by itself passes the focus on along the tab
    // order, which could land on the field of the page below.
    navigation->popViewControllerAnimated(true);
    settle();
    EXPECT_FALSE(window.isKeyboardUp());
    EXPECT_FALSE(first->field->hasFocus());
    EXPECT_FALSE(inputHasFocus());
}

TEST_F(KeyboardFocusTest, ADisabledButtonPassesTheFocusToNoTextInput) {
    first->button->setFocus();
    settle();
    ASSERT_TRUE(first->button->hasFocus());
    // Qt moves the focus on to the next widget in the tab order when the focused one is disabled.
    // Here that could be the field, and the keyboard would open without a tap.
    first->button->setEnabled(false);
    settle();
    EXPECT_FALSE(window.isKeyboardUp());
    EXPECT_FALSE(inputHasFocus());
    first->button->setEnabled(true);

    // The Tab key is the user's own choice, and it does move the focus to a field.
    first->button->setFocus();
    settle();
    QTest::keyClick(first->button, Qt::Key_Tab);
    settle();
    EXPECT_TRUE(inputHasFocus());
    EXPECT_TRUE(window.isKeyboardUp());
}
