/*
 * Tests the signup form on a plain page, without the wizard around it. The fixture loads the form
 * into the page's view, shows it in a window and hands it an owner, which prefills the phone field
 * and records presses of the terms and privacy buttons. The tests find the controls by tag, then
 * reload the table, tap its rows or turn the window. The phone prefill is also tested alone, on a
 * field outside the form.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "platform/ui/Animator.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"
#include "screens/setup/WizardSignupController.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// The wizard's side of the form: it sets the fields up as the wizard does and records the
// buttons it hears.
class Owner : public QObject, public SignupFormOwner {
public:
    void loadSignupDelegates(QWidget* formView) override {
        // The count lets a test tell one set-up from a set-up repeated at each table reload.
        ++setUps;
        WizardSignupController::prefillPhoneField(
            ViewTag::find<TextField>(formView, WizardSignupController::kPhoneTag));
        for (int tag :
             {WizardSignupController::kTermsButtonTag, WizardSignupController::kPrivacyButtonTag}) {
            auto* button = ViewTag::find<QAbstractButton>(formView, tag);
            // The tag is captured by value, since the lambda outlives the loop. The owner is the
            // context object, so Qt drops the connection when an owner is destroyed; the first
            // test relies on this with a second owner that is a local variable.
            connect(button, &QAbstractButton::clicked, this, [this, tag]() { pressed << tag; });
        }
    }
    int setUps = 0;
    // Tags in the order of the presses, repeats included, so a button that reports one press twice
    // shows up as an extra entry.
    QList<int> pressed;
};

// The page around the form, turning with the window.
class Page : public ViewController {
public:
    bool shouldAutorotateToInterfaceOrientation(int orientation) override {
        return orientation != InterfaceOrientationPortraitUpsideDown;
    }
};

class SignupFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        Animator::setInstant(true);
        page = new Page;
        page->setTitle("New account");
        form = WizardSignupController::loadIntoPage(page->view());
        ViewTag::find<QPushButton>(page->view(), WizardSignupController::kSendButtonTag)
            ->setText("Sign up");
        navigation = new NavigationController(page);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        // Handing over the owner is what makes the form call loadSignupDelegates, so the form must
        // already be in the page, or the lookups by tag in there would find no controls.
        form->setParentWizardController(&owner);
        TestSupport::settle();
    }
    void TearDown() override {
        window.setOrientation(InterfaceOrientationPortrait);
        // Deleted here because the owner and the window are members and still exist during
        // TearDown. The page and the form are not deleted separately.
        delete navigation;
        Animator::setInstant(false);
    }
    template <typename T = QWidget>
    T* tagged(int tag) {
        // Searches the page anew at each call, so it returns the control that carries the tag now,
        // and null when none of type T does.
        return ViewTag::find<T>(page->view(), tag);
    }

    PhoneWindow window;
    Owner owner;
    NavigationController* navigation = nullptr;
    Page* page = nullptr;
    WizardSignupController* form = nullptr;
};
}  // namespace

TEST_F(SignupFormTest, BuildsTheTaggedControlsAndHasThemSetUpOnce) {
    EXPECT_NE(tagged<ScrollView>(WizardSignupController::kPageScrollTag), nullptr);
    EXPECT_EQ(tagged<TableView>(WizardSignupController::kTableTag), form->tableView());
    EXPECT_NE(tagged<QPushButton>(WizardSignupController::kSendButtonTag), nullptr);
    for (int tag : {104, 119, 112}) {
        EXPECT_NE(tagged<TextField>(tag), nullptr) << tag;
    }
    for (int tag : {113, 114}) {
        ASSERT_NE(tagged<Switch>(tag), nullptr) << tag;
        EXPECT_FALSE(tagged<Switch>(tag)->isOn()) << tag;
    }
    EXPECT_EQ(owner.setUps, 1);
    EXPECT_EQ(tagged<TextField>(119)->text(), "+39");

    // A reload keeps every field in its row with what the user typed, and sets nothing up
    // again.
    tagged<TextField>(104)->setText("mario");
    tagged<TextField>(119)->setText("+393331234567");
    tagged<TextField>(112)->setText("mario@example.org");
    for (int i = 0; i < 3; ++i) {
        form->tableView()->reloadData();
        TestSupport::settle();
    }
    // Were the fields set up again at each reload, the three reloads would have brought the count
    // to 4.
    EXPECT_EQ(owner.setUps, 1);
    EXPECT_EQ(tagged<TextField>(104)->text(), "mario");
    EXPECT_EQ(tagged<TextField>(119)->text(), "+393331234567");
    EXPECT_EQ(tagged<TextField>(112)->text(), "mario@example.org");
    // Searched in the first row's cell and not in the whole page: after the reloads the field must
    // sit in its row and be the same object.
    EXPECT_EQ(ViewTag::find<TextField>(form->tableView()->cellForRowAtIndexPath({0, 0}), 104),
              tagged<TextField>(104));
    // A new owner sets them up once more.
    Owner next;
    form->setParentWizardController(&next);
    EXPECT_EQ(next.setUps, 1);
}

// The leading 00 of the stored code becomes a plus, so 0039 gives +39. The prefill replaces an
// empty field or a bare earlier prefix; digits after the prefix, as in +39333, or a number without
// a prefix count as typed and stay.
TEST_F(SignupFormTest, ThePhonePrefillNeverWipesATypedNumber) {
    TextField field;
    const struct {
        const char* countryCode;
        const char* before;
        const char* after;
    } cases[] = {
        {"0039", "", "+39"},
        {"0039", "+39", "+39"},
        {"0039", "+39333", "+39333"},
        {"0039", "3331234567", "3331234567"},
        // The earlier prefill follows a new country code; a typed number still stays.
        {"0044", "+39", "+44"},
        {"0044", "+44", "+44"},
        {"0044", "+4479", "+4479"},
        {"0044", "", "+44"},
    };
    for (const auto& c : cases) {
        // All cases share one field and one setting, so both are written again before each call.
        SettingsManager::writeValue(c.countryCode, SettingsKeys::DefaultCountryCode);
        field.setText(c.before);
        WizardSignupController::prefillPhoneField(&field);
        EXPECT_EQ(field.text(), c.after) << c.countryCode << " " << c.before;
    }
}

TEST_F(SignupFormTest, TapsFocusTheRowsFieldOrPressItsButtonAndSelectNothing) {
    TableView* table = form->tableView();
    // The tap goes to the row and not to the field, yet the field in that row must take the focus.
    table->tapRowAtIndexPath({0, 1});
    EXPECT_TRUE(tagged<TextField>(119)->hasFocus());
    table->tapRowAtIndexPath({0, 2});
    EXPECT_TRUE(tagged<TextField>(112)->hasFocus());

    // A terms row presses its button, once the keyboard has gone.
    table->tapRowAtIndexPath({1, 0});
    EXPECT_FALSE(tagged<TextField>(112)->hasFocus());
    table->tapRowAtIndexPath({1, 1});
    // A click straight on the button has to count once as well. With the two row taps before it
    // the record reads 115, 116, 115.
    QTest::mouseClick(tagged<QPushButton>(115), Qt::LeftButton);
    EXPECT_EQ(owner.pressed, (QList<int>{115, 116, 115}));
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
}

TEST_F(SignupFormTest, ThePageInBothOrientations) {
    tagged<TextField>(104)->setText("mario");
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "signup-portrait").isEmpty());
    ASSERT_TRUE(window.setOrientation(InterfaceOrientationLandscapeRight));
    TestSupport::settle();
    // The form's scroll view has to follow the page to its new width, otherwise the landscape
    // picture would show a form of portrait width.
    EXPECT_EQ(tagged<ScrollView>(WizardSignupController::kPageScrollTag)->width(),
              page->view()->width());
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "signup-landscape").isEmpty());
}
