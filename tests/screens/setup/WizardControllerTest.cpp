/*
 * Takes the wizard through its whole course, from the welcome page to the final step, and checks
 * on the way which page is on top, which status is stored and which request went out. The tests
 * tap views by tag, play the service with reply texts such as r=20, and run delayed steps by hand
 * through m_steps. A request's fields are read before it is answered, because the answer can make
 * the wizard send the next one.
 */
#include <QTest>

#include "app/StartupServices.h"
#include "managers/MessageManager.h"
#include "model/MessageType.h"
#include "platform/InMemoryAddressBook.h"
#include "screens/setup/BlackLoadingView.h"
#include "screens/setup/WizardFixture.h"
#include "service/Response.h"
#include "storage/SQLite.h"
#include "support/ContactState.h"
#include "support/Screenshot.h"

namespace {
class WizardControllerTest : public WizardFixture {};

TEST_F(WizardControllerTest, TheStoredStatusResumesAtItsStep) {
    // Statuses 1, 3 and 4 each open a page of their own. Status 2 stays on the welcome page and
    // asks for the service list, and 5 falls back to the welcome page with status 0.
    struct Case {
        int stored;
        const char* page;    // the page on show afterwards
        const char* status;  // "wizard_status" afterwards
        QStringList posted;  // the requests sent
    } cases[] = {
        {0, "WizardController", "0", {}},    {1, "WizardStep3_2", "1", {}},
        {2, "WizardController", "2", {"o"}}, {3, "WizardActivationStep_2", "3", {}},
        {4, "WizardConfirmStep_2", "4", {}}, {5, "WizardController", "0", {}},
    };
    StartupServices services;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        m_navigation->popToRootViewControllerAnimated(false);
        // What the last case left in flight ends, so its wizard goes too.
        for (int i = 0; i < m_transport->posts().size(); ++i) {
            m_transport->fail(i);
        }
        settle();
        // A new transport for the case starts with no posts, so actions() lists only what this
        // case sent.
        m_transport = FakeTransport::install();
        SettingsManager::writeValue(QString::number(c.stored), SettingsKeys::WizardStatus);
        auto* wizard = qobject_cast<WizardController*>(services.makeWizard());
        ASSERT_NE(wizard, nullptr);
        EXPECT_EQ(status(), "0") << "a new wizard starts at the welcome page";
        m_navigation->pushViewController(wizard, false);
        // The stored number is handed over as an argument because creating the wizard has already
        // set the status back to 0. The wizard is pushed first, so that the page it resumes at
        // opens on top of it.
        services.resumeWizard(wizard, c.stored);
        settle();
        EXPECT_EQ(topNib(), c.page);
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(actions(), c.posted);
    }
}

TEST_F(WizardControllerTest, AFailedConnectionTestStopsTheSpinnerAndGoesBack) {
    tap(101);
    EXPECT_EQ(topNib(), "WizardStep2_2");
    EXPECT_TRUE(spinnerRuns());
    EXPECT_FALSE(TestSupport::saveScreenshot(&m_window, "wizard_connection_test").isEmpty());
    m_transport->fail();
    settle();
    EXPECT_FALSE(spinnerRuns());
    EXPECT_EQ(topNib(), "WizardStep2_2") << "half a second passes first";
    // The failure stopped the spinner at once, but the way back to the welcome page waits in the
    // scheduler until this call.
    m_steps->runAll();
    settle();
    EXPECT_EQ(top(), m_wizard);
    EXPECT_TRUE(takeAlert().startsWith("Il test di connessione non"));
    EXPECT_EQ(status(), "0");

    // Tried again, a garbage reply is a failure too; the user can always try again.
    tap(101);
    // A reply that came through but holds no r= code, such as an error page, has to end like a
    // lost connection.
    answer("<html>Internal error</html>");
    m_steps->runAll();
    settle();
    EXPECT_EQ(top(), m_wizard);
    EXPECT_FALSE(takeAlert().isEmpty());
    reachLogin();
    EXPECT_EQ(status(), "1");
    EXPECT_TRUE(top()->navigationItem()->hidesBackButton());
    EXPECT_TRUE(field(105)->echoMode() == QLineEdit::Password) << "the password is secure";
}

TEST_F(WizardControllerTest, DelayedStepsDoNothingOnceTheWizardHasLeft) {
    tap(101);
    // The connection test has passed, so the step to the login page is now waiting in the
    // scheduler.
    answer("r=21");
    // Something else keeps the wizard alive after it has left the stack.
    m_wizard->beginWork();
    m_navigation->popToRootViewControllerAnimated(false);
    settle();
    m_steps->runAll();
    settle();
    EXPECT_EQ(top(), m_root) << "no login page over the main screen";
    EXPECT_EQ(status(), "0");
    m_wizard->endWork();
}

TEST_F(WizardControllerTest, AFailedTestGoesBackOnlyFromItsOwnPage) {
    tap(101);
    m_transport->fail();
    settle();
    // The user left the test page and opened another one before the half second passed.
    m_navigation->popToViewController(m_wizard, false);
    // Unlike in the test above, the wizard is still on the stack here. The delayed step therefore
    // has to look at which page is on top, not just at whether the wizard is there.
    auto* other = new ViewController;
    m_navigation->pushViewController(other, false);
    settle();
    m_steps->runAll();
    settle();
    EXPECT_EQ(top(), other);
}

TEST_F(WizardControllerTest, TheLoginChecksItsFieldsAndRoutesItsErrors) {
    reachLogin();
    // Name and password go wrong one at a time: br is one character short of the accepted bru,
    // then the password is empty. Only the third row passes, so just that one adds a post.
    struct Check {
        const char* name;
        const char* password;
        QString warning;  // empty: the login is sent
    } checks[] = {
        {"br", "pw", qtTrId("InsertValidUsername")},
        {"bru", "", qtTrId("InsertValidPassword")},
        {"bru", "pw", QString()},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.name);
        const int before = m_transport->posts().size();
        type(104, c.name);
        type(105, c.password);
        tap(102);
        EXPECT_EQ(takeAlert(), c.warning);
        EXPECT_EQ(m_transport->posts().size(), before + (c.warning.isEmpty() ? 1 : 0));
    }
    EXPECT_EQ(posted("a"), "e");
    EXPECT_EQ(posted("e"), "bru");
    EXPECT_TRUE(spinnerRuns());

    // Refused (35), cut off, or answered with garbage: the spinner stops, the status stays.
    for (const QByteArray& reply : {QByteArray("r=35"), QByteArray("r="), QByteArray("#!")}) {
        answer(reply);
        EXPECT_FALSE(spinnerRuns());
        EXPECT_FALSE(takeAlert().isEmpty());
        EXPECT_EQ(status(), "1");
        EXPECT_EQ(topNib(), "WizardStep3_2");
        // Sends the login again so that the next reply has a request to answer. After the last
        // round this is the one that r=63 answers.
        tap(102);
    }
    // 63: the number is not confirmed yet; the credentials are kept and saved.
    answer("r=63");
    EXPECT_EQ(topNib(), "WizardActivationStep_2");
    EXPECT_EQ(status(), "3");
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::MirvoUsername), "bru");
    EXPECT_TRUE(SettingsManager::readValueForKey(SettingsKeys::MirvoPassword).isNull())
        << "the password goes to the credential store only";
    EXPECT_TRUE(takeAlert().isEmpty());
}

TEST_F(WizardControllerTest, TheSignUpFormIsCheckedBeforeAnythingIsSent) {
    reachLogin();
    tap(103);
    ASSERT_EQ(topNib(), "WizardRegisterStep_2");
    EXPECT_EQ(field(119)->text(), "+39") << "the phone field starts with the country code";
    struct Check {
        int tag;
        QString value;  // for a field; "0"/"1" for a switch
        QString warning;
    } checks[] = {
        {104, "br", qtTrId("InsertValidUsername")},
        {119, "+39 12", QString::fromUtf8("Inserisci un numero di telefono valido")},
        {119, "", QString::fromUtf8("Inserisci un numero di telefono valido")},
        {112, "a@b.", qtTrId("InsertValidEmail")},
        {113, "0",
         QString::fromUtf8(
             "È necessario prendere visione ed acconsentire alle condizioni generali")},
        {114, "0", QString::fromUtf8("È necessario prendere visione ed acconsentire alla privacy")},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.tag);
        // The form is filled anew in each round, so only the one field changed below is wrong and
        // the warning must come from it.
        fillSignup();
        if (c.tag == 113 || c.tag == 114) {
            setSwitch(c.tag, c.value == "1");
        } else {
            type(c.tag, c.value);
        }
        tap(117);
        EXPECT_EQ(takeAlert(), c.warning);
        EXPECT_TRUE(m_transport->posts().size() == 1) << "only the connection test was sent";
        EXPECT_TRUE(button(117)->isEnabled());
    }
    // The boundaries that pass: 3 characters of name, 5 of e-mail.
    fillSignup("bru");
    type(112, "a@b.c");
    tap(117);
    EXPECT_EQ(posted("a"), "w");
    EXPECT_EQ(posted("p"), "0");
    EXPECT_FALSE(button(117)->isEnabled());
    EXPECT_TRUE(spinnerRuns());
    EXPECT_FALSE(TestSupport::saveScreenshot(&m_window, "wizard_signup_sending").isEmpty());
}

TEST_F(WizardControllerTest, TheTwoStagesOfTheSignUpLeadToTheConfirmationPage) {
    reachLogin();
    tap(103);
    fillSignup();
    tap(117);
    EXPECT_EQ(posted("p"), "0");
    answer("r=20");
    EXPECT_FALSE(spinnerRuns());
    // Code 1 marks the phone-number question and code 2, in a later test, the address-book one.
    // The field p tells the stages apart: 0 goes out with the first, 1 after the question is
    // confirmed.
    EXPECT_EQ(m_wizard->questionAlertCode(), 1);
    ASSERT_TRUE(m_presenter.top() != nullptr);
    EXPECT_EQ(m_presenter.shown().last().title,
              qtTrId("ConfirmOwnPhoneNumber").arg("+39 333 9999999"));
    EXPECT_EQ(m_presenter.shown().last().buttonTitles,
              QStringList({qtTrId("Confirm"), qtTrId("Cancel")}));
    // Cancel: the next send is a first stage again.
    takeAlert(1);
    EXPECT_TRUE(button(117)->isEnabled());
    tap(117);
    EXPECT_EQ(posted("p"), "0");
    answer("r=20");
    // Button 0 is Confirm, and closing the question with it sends the second stage without another
    // tap on 117.
    takeAlert(0);
    EXPECT_EQ(posted("p"), "1");
    // A refused second stage: the button is usable again and the next send is a first stage.
    answer("r=55");
    EXPECT_EQ(takeAlert(), Response::alertStringFromResponseCode(55));
    EXPECT_TRUE(button(117)->isEnabled());
    EXPECT_FALSE(spinnerRuns());
    EXPECT_EQ(topNib(), "WizardRegisterStep_2");
    tap(117);
    EXPECT_EQ(posted("p"), "0");
    answer("r=20");
    takeAlert(0);
    EXPECT_EQ(posted("p"), "1");
    // The typed +39 333 9999999 goes out as digits only, without the plus sign and the spaces.
    EXPECT_EQ(posted("n"), "393339999999");
    EXPECT_FALSE(m_wizard->regFirstStep());
    answer("r=20");
    EXPECT_EQ(topNib(), "WizardConfirmStep_2");
    EXPECT_EQ(status(), "4");
    EXPECT_EQ(top()->title(), qtTrId("ActivationCode"));

    // A wrong code keeps the page, its title and the code field ready.
    type(106, "");
    tap(107);
    EXPECT_EQ(takeAlert(), qtTrId("InsertValidCode"));
    type(106, "000000");
    tap(107);
    EXPECT_EQ(posted("a"), "z");
    EXPECT_EQ(posted("g"), "1") << "the user has no password yet";
    EXPECT_TRUE(User::getInstance()->password().isEmpty())
        << "the code becomes the password only once the service accepts it";
    answer("r=171");
    EXPECT_EQ(takeAlert(), Response::alertStringFromResponseCode(171));
    EXPECT_TRUE(User::getInstance()->password().isEmpty()) << "a refused code is no password";
    EXPECT_EQ(topNib(), "WizardConfirmStep_2");
    EXPECT_EQ(top()->title(), qtTrId("ActivationCode"));
    EXPECT_FALSE(spinnerRuns());
    EXPECT_EQ(status(), "4");
}

TEST_F(WizardControllerTest, AfterACancelledSignUpTheActivationLeadsToTheConfirmation) {
    reachLogin();
    tap(103);
    fillSignup();
    tap(117);
    answer("r=20");
    takeAlert(1);
    EXPECT_TRUE(m_wizard->regFirstStep()) << "a cancelled question keeps the stage flag";
    m_navigation->popViewControllerAnimated(false);
    settle();
    type(104, "bruno");
    type(105, "secret");
    tap(102);
    answer("r=63");
    ASSERT_EQ(topNib(), "WizardActivationStep_2");
    // The flag left set by the sign-up has to be cleared on this way. Otherwise the r=20 that
    // answers the activation could be taken for a finished first stage and bring up the phone
    // question.
    EXPECT_FALSE(m_wizard->regFirstStep());
    type(119, "");
    tap(120);
    EXPECT_EQ(takeAlert(), qtTrId("InsertYourPhoneNumber"));
    type(119, "+39 333 9999999");
    tap(120);
    EXPECT_EQ(posted("a"), "y");
    answer("r=20");
    EXPECT_TRUE(m_presenter.top() == nullptr) << "no phone question again";
    EXPECT_EQ(topNib(), "WizardConfirmStep_2");
    // A second activation page from the confirmation page opens a new confirmation page.
    tap(108);
    ASSERT_EQ(topNib(), "WizardActivationStep_2");
    type(119, "+39 333 9999999");
    tap(120);
    answer("r=20");
    EXPECT_EQ(topNib(), "WizardConfirmStep_2");
    // Root, welcome, connection test, login, activation, confirmation, activation, confirmation:
    // the sign-up page was popped, and the second pair lies on top of the first.
    EXPECT_EQ(m_navigation->viewControllers().size(), 8);
}

TEST_F(WizardControllerTest, ACodeConfirmedFromTheLoginScreenEndsTheWizard) {
    // With this flag at 1 an accepted code closes the wizard at once with status 6, where the
    // ordinary course goes on to the service list with status 2.
    SettingsManager::writeValue("1", SettingsKeys::WizardFromLogin);
    User::getInstance()->setUsername("bruno");
    User::getInstance()->setPassword("secret");
    m_wizard->goToActivationStep();
    settle();
    type(119, "+39 333 9999999");
    tap(120);
    answer("r=20");
    type(106, "123456");
    tap(107);
    EXPECT_EQ(posted("g"), "0") << "the user has a password";
    EXPECT_EQ(User::getInstance()->password(), "secret");
    answer("r=20&p=393339999999");
    EXPECT_EQ(top(), m_root);
    EXPECT_EQ(status(), "6");
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::WizardFromLogin), "0");
    EXPECT_EQ(actions(), QStringList({"y", "z"})) << "no service-list update";
    EXPECT_TRUE(m_presenter.top() == nullptr) << "no address-book question";
}

TEST_F(WizardControllerTest, AFailedAnalysisIsAskedAgainAndTheFinalStepEndsTheWizard) {
    SettingsManager::writeValue("3", SettingsKeys::FreeSms);
    m_wizard->goToConfirmationStep();
    settle();
    type(106, "123456");
    tap(107);
    answer("r=20&p=393339999999&g=3");
    EXPECT_EQ(status(), "2");
    EXPECT_EQ(posted("a"), "o");
    EXPECT_TRUE(spinnerRuns()) << "the loading state lasts through the update";
    // The number in am_ comes back at the end of the test as the sender of the welcome message.
    answer("r=20&am_=393400000000");
    EXPECT_FALSE(spinnerRuns());
    ASSERT_EQ(m_wizard->questionAlertCode(), 2);
    // Button 0 agrees to the analysis. The overlay is checked first, and the request with action n
    // is read only after the delayed step has run.
    EXPECT_EQ(takeAlert(0), qtTrId("AddressBookAnalysisPopup"));
    ASSERT_NE(m_wizard->loadingView(), nullptr);
    EXPECT_TRUE(m_wizard->loadingView()->isVisible());
    EXPECT_FALSE(TestSupport::saveScreenshot(&m_window, "wizard_analysis_overlay").isEmpty());
    m_steps->runAll();
    settle();
    EXPECT_EQ(posted("a"), "n");
    answer("r=500");
    EXPECT_FALSE(takeAlert().isEmpty());
    m_steps->runAll();
    settle();
    EXPECT_FALSE(m_wizard->loadingView()->isVisible());
    EXPECT_FALSE(m_wizard->loadingView()->isWindow()) << "taken off, it stays the wizard's";
    // Kept apart from the wizard, so that the overlay can still be checked at the end, when
    // m_wizard is null.
    const QPointer<BlackLoadingView> overlay = m_wizard->loadingView();
    EXPECT_EQ(status(), "2") << "not ahead of what happened";
    // Asked again: Cancel goes on to the final step.
    ASSERT_EQ(m_wizard->questionAlertCode(), 2);
    EXPECT_EQ(takeAlert(1), qtTrId("AddressBookAnalysisPopup"));
    EXPECT_EQ(takeAlert(), qtTrId("FreeSMSAvailable").arg("3"));
    EXPECT_EQ(topNib(), "WizardFinalStep_2");
    EXPECT_EQ(status(), "5");
    for (const auto& [key, value] : {std::pair{SettingsKeys::ConfirmationPending, "0"},
                                     {SettingsKeys::AppConfigured, "1"},
                                     {SettingsKeys::StartupDownload, "2"},
                                     {SettingsKeys::PushNotification, "1"}}) {
        EXPECT_EQ(SettingsManager::readValueForKey(key), value) << key;
    }
    const QList<MessagePtr> received = MessageManager::messageList(MessageTypeReceived);
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.first()->content(), qtTrId("WelcomeSMSText"));
    EXPECT_EQ(received.first()->sender()->formattedPhoneNumber(), "393400000000");
    EXPECT_TRUE(top()->navigationItem()->hidesBackButton());
    tap(200);
    EXPECT_EQ(top(), m_root);
    EXPECT_EQ(status(), "6");
    EXPECT_FALSE(m_navigation->isNavigationBarHidden());
    settle();
    EXPECT_TRUE(m_wizard.isNull());
    EXPECT_TRUE(overlay.isNull()) << "the overlay goes with the wizard";
}

TEST_F(WizardControllerTest, ASuccessfulAnalysisIsToldAndNoFreeMessagesNoNote) {
    auto book = std::make_shared<InMemoryAddressBook>();
    // The contact has to be in place before the analysis runs. Its number goes out as digits only,
    // +39 333 111 2222 becoming 393331112222.
    book->addPerson("Carla", "Verdi", {{"mobile", "+39 333 111 2222"}});
    ContactState::reset(book);
    User::getInstance()->setUsername("bruno");
    // Starts right after the login, without its page or request; the r=20 below answers the update
    // of the service list.
    m_wizard->loginSuccess();
    answer("r=20");
    takeAlert(0);
    m_steps->runAll();
    EXPECT_EQ(posted("n[0][p]"), "393331112222");
    answer("r=20&s_=1&o_=1");
    EXPECT_EQ(takeAlert(), "One of your contacts uses Mirvo:\nCarla Verdi");
    // FreeSms is not set in this test, so the note with the number of free messages must stay
    // away.
    EXPECT_TRUE(takeAlert().isEmpty()) << "no free-SMS note without free messages";
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::FirstAbAnalysisDone), "1");
    EXPECT_EQ(topNib(), "WizardFinalStep_2");
}
}  // namespace
