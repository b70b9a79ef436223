/*
 * Checks that the sign-up form stays usable while the on-screen keyboard covers part of it, in
 * portrait and landscape. One test focuses fields and drags the form until the switch and the send
 * button appear; the other types on the panel's own keys and clicks where controls lie beneath it.
 * Positions are compared in window coordinates, between the bottom of the navigation bar and the
 * top of the keyboard.
 */
#include <QApplication>

#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/KeyboardPanel.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/ScrollView.h"
#include "screens/setup/WizardFixture.h"
#include "screens/setup/WizardSignupController.h"
#include "support/PointerClick.h"

namespace {
class SignupKeyboardTest : public WizardFixture {
protected:
    // Walks from the wizard's start to the registration page. The check on the page name stops a
    // test early if the route has changed.
    void SetUp() override {
        WizardFixture::SetUp();
        reachLogin();
        tap(103);
        ASSERT_EQ(topNib(), "WizardRegisterStep_2");
    }
    int bandTop() const {
        return m_window.height() - PhoneWindow::keyboardHeightFor(m_window.orientation());
    }
    int barBottom() const {
        return m_navigation->view()->mapTo(&m_window, QPoint(0, 0)).y() +
               m_navigation->navigationBar()->height();
    }
    QRect shown(QWidget* part) const {
        return QRect(part->mapTo(&m_window, QPoint(0, 0)), part->size());
    }
    // The whole part must fit between bar and keyboard. The lower comparison is strict because
    // bottom() is the last row the part covers.
    bool inSight(QWidget* part) const {
        return shown(part).top() >= barBottom() && shown(part).bottom() < bandTop();
    }
    // Clicks the centre of a key on the panel, so the text takes the same route as a user's touch
    // and is not set on the field directly.
    void press(KeyboardKey::Kind kind, const QString& text = QString()) {
        KeyboardPanel* panel = m_window.keyboardPanel();
        TestSupport::clickAsPointerAt(panel, panel->keyCentre(kind, text));
    }
};
}  // namespace

TEST_F(SignupKeyboardTest, TheFocusedFieldAndThenTheButtonsCanBeReachedWithTheKeyboardUp) {
    const struct {
        int orientation;
        int tag;
    } cases[] = {
        {InterfaceOrientationPortrait, WizardSignupController::kUsernameTag},
        {InterfaceOrientationPortrait, WizardSignupController::kEmailTag},
        {InterfaceOrientationLandscapeRight, WizardSignupController::kUsernameTag},
        {InterfaceOrientationLandscapeRight, WizardSignupController::kPhoneTag},
        {InterfaceOrientationLandscapeRight, WizardSignupController::kEmailTag},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.orientation) + "/" + std::to_string(c.tag);
        m_window.setOrientation(c.orientation);
        settle();
        // Looked up again after each turn, so the test does not depend on the page keeping its
        // views when the window rotates.
        auto* scroll =
            ViewTag::find<ScrollView>(top()->view(), WizardSignupController::kPageScrollTag);
        ASSERT_NE(scroll, nullptr);
        // Starting from the top, a field that would lie under the keyboard can come into sight
        // only because focusing it scrolls the form.
        scroll->setContentOffset(QPointF(0, 0));
        field(c.tag)->setFocus();
        settle();
        ASSERT_TRUE(m_window.isKeyboardUp()) << name;
        EXPECT_TRUE(inSight(field(c.tag))) << name;

        // Drags on the form (beside its controls) bring each of the privacy switch and the
        // send button above the keyboard.
        const QPoint from(m_window.width() - 15, barBottom() + 5);
        for (QWidget* target : {control(WizardSignupController::kPrivacySwitchTag),
                                control(WizardSignupController::kSendButtonTag)}) {
            scroll->setContentOffset(QPointF(0, 0));
            // Each drag moves the pointer up by 30 pixels, so 15 of them make 450 at most. The
            // limit turns a form that does not scroll into a failed check and not an endless loop.
            for (int drag = 0; drag < 15 && !inSight(target); ++drag) {
                TestSupport::dragAsPointer(&m_window, from + QPoint(0, 30), from);
            }
            EXPECT_TRUE(inSight(target)) << name << " " << target->objectName().toStdString();
        }
        EXPECT_TRUE(field(c.tag)->hasFocus()) << "a drag keeps the keyboard, " << name;
        // The keyboard is closed before the next turn, so the next row has to raise it by its own
        // focus.
        field(c.tag)->resignFirstResponder();
        settle();
    }
    m_window.setOrientation(InterfaceOrientationPortrait);
}

TEST_F(SignupKeyboardTest, ThePanelsKeysTypeAndCloseAndNothingUnderThemReacts) {
    TestSupport::clickAsPointer(field(WizardSignupController::kUsernameTag));
    settle();
    ASSERT_TRUE(m_window.isKeyboardUp());
    TestSupport::saveScreenshot(&m_window, "signup-keyboard");

    // The privacy switch and the send button lie under the panel: clicks there are the panel's.
    const int posts = m_transport->posts().size();
    auto* privacy = ViewTag::find<Switch>(top()->view(), WizardSignupController::kPrivacySwitchTag);
    ASSERT_NE(privacy, nullptr);
    QWidget* send = control(WizardSignupController::kSendButtonTag);
    for (QWidget* under : {static_cast<QWidget*>(privacy), send}) {
        // Makes sure that the control really lies below the keyboard's upper edge. Otherwise the
        // click would prove nothing about the panel.
        ASSERT_GE(shown(under).center().y(), bandTop());
        TestSupport::clickAsPointerAt(&m_window, shown(under).center());
    }
    EXPECT_FALSE(privacy->isOn());
    EXPECT_EQ(m_transport->posts().size(), posts) << "no sign-up was sent";

    // Those clicks were keys; the field is typed in afresh.
    field(WizardSignupController::kUsernameTag)->clear();
    // One key press for each letter, so the field must keep its focus and the panel must stay up
    // between them.
    for (const QChar c : QString("neo")) {
        press(KeyboardKey::Character, QString(c));
    }
    EXPECT_EQ(field(WizardSignupController::kUsernameTag)->text(), "neo");
    // "Done" closes the keyboard, as Return does on these fields.
    press(KeyboardKey::Return);
    EXPECT_FALSE(m_window.isKeyboardUp());
    // Return on the name field only closes the keyboard and does not submit the form.
    EXPECT_EQ(m_transport->posts().size(), posts);

    // The phone field gets the phone pad.
    TestSupport::clickAsPointer(field(WizardSignupController::kPhoneTag));
    settle();
    // The panel was closed before this click, so the mode checked is the one chosen for the phone
    // field.
    EXPECT_EQ(m_window.keyboardPanel()->mode(), KeyboardKeys::PhonePad);
    TestSupport::saveScreenshot(&m_window, "signup-keyboard-phone-pad");
}
