// The wizard's front door under bad input: wrong and refused codes, refused logins before a
// sign-up, and taps repeated while a request runs. Each ends with the user able to go on.
#include "platform/CredentialStore.h"
#include "screens/setup/WizardFixture.h"
#include "service/Response.h"

namespace {
// Takes the code, login and sign-up pages through refused or lost replies and then through a good
// one. The helpers check with ASSERT, which leaves only the helper, so after a failed helper the
// test itself still runs on.
class WizardAccessTest : public WizardFixture {
protected:
    // A new user's confirmation page: a name, no password yet.
    void reachConfirmation() {
        // SetUp reset the user, so only a name is set here. The missing password makes the wizard
        // send the code with g=1; a password set here would turn that field to 0.
        User::getInstance()->setUsername("bruno");
        m_wizard->goToConfirmationStep();
        settle();
        ASSERT_EQ(topNib(), "WizardConfirmStep_2");
    }
    void sendCode(const QString& code) {
        type(106, code);
        tap(107);
        ASSERT_EQ(posted("a"), "z");
    }
    // The right code: the service accepts it, and the wizard goes on to the service list.
    void expectAccepted(const QString& code) {
        // This has to be read before the answer: posted() looks at the last request, and after the
        // reply that is the one for the service list.
        EXPECT_EQ(posted("g"), "1") << "a user without a password asks for the code as one";
        answer("r=20&p=393339999999");
        EXPECT_EQ(User::getInstance()->password(), code);
        EXPECT_EQ(savedPassword(), code) << "the accepted code is the saved password";
        EXPECT_EQ(status(), "2");
        EXPECT_EQ(posted("a"), "o") << "the service list is asked for next";
    }
    static QString savedPassword() {
        return CredentialStore::shared()->get(CredentialStore::userKey()).secret;
    }
    // The reply of the last request refused, failed or cut as the case says.
    void refuse(const QByteArray& reply) {
        // An empty reply stands for a connection that failed. There is no body to deliver then, so
        // the transport reports a failure and settle() is called here; answer() does that itself.
        if (reply.isEmpty()) {
            m_transport->fail();
            settle();
        } else {
            answer(reply);
        }
    }
    int questionsShown(const QString& title) const {
        int count = 0;
        // Goes through the presenter's record of alerts, not just the one on screen. The test
        // counts before and after answering, so it relies on answered sheets staying in the
        // record.
        for (const HeadlessAlertPresenter::Shown& shown : m_presenter.shown()) {
            count += shown.actionSheet && shown.title == title ? 1 : 0;
        }
        return count;
    }
};

TEST_F(WizardAccessTest, ARefusedOrLostCodeLeavesThePasswordEmptySoTheRightCodeWorks) {
    reachConfirmation();
    // Refused by the service, a failed connection, a cut reply, three times wrong in all.
    for (const QByteArray& reply : {QByteArray("r=171"), QByteArray(), QByteArray("r=")}) {
        SCOPED_TRACE(reply.toStdString());
        sendCode("000000");
        EXPECT_EQ(posted("g"), "1");
        EXPECT_TRUE(User::getInstance()->password().isEmpty()) << "not before it is accepted";
        refuse(reply);
        EXPECT_FALSE(takeAlert().isEmpty());
        EXPECT_TRUE(User::getInstance()->password().isEmpty());
        EXPECT_TRUE(savedPassword().isEmpty());
        EXPECT_FALSE(spinnerRuns());
        EXPECT_TRUE(button(107)->isEnabled());
        EXPECT_EQ(topNib(), "WizardConfirmStep_2");
        EXPECT_EQ(status(), "4");
    }
    sendCode("482913");
    expectAccepted("482913");
}

TEST_F(WizardAccessTest, ARefusedCodeThenANewCodeRequestedThenTheNewCodeWorks) {
    reachConfirmation();
    sendCode("000000");
    answer("r=171");
    takeAlert();
    tap(108);
    ASSERT_EQ(topNib(), "WizardActivationStep_2");
    type(119, "+39 333 9999999");
    tap(120);
    EXPECT_EQ(posted("a"), "y");
    EXPECT_TRUE(User::getInstance()->password().isEmpty()) << "no wrong code signs the request";
    answer("r=20");
    ASSERT_EQ(topNib(), "WizardConfirmStep_2");
    sendCode("551177");
    expectAccepted("551177");
}

TEST_F(WizardAccessTest, ALoginRefusedInTheWizardLeavesNothingForTheSignUpAfterIt) {
    reachLogin();
    type(104, "bruno");
    type(105, "guessed-pw");
    tap(102);
    answer("r=35");
    takeAlert();
    EXPECT_TRUE(User::getInstance()->password().isEmpty()) << "the refused password is gone";
    EXPECT_TRUE(button(102)->isEnabled());

    tap(103);
    // The refused login and this form use the same name, bruno, so a password kept from the login
    // would be taken over by the new user.
    fillSignup();
    tap(117);
    // The sign-up takes two requests. The first r=20 brings up the question about the phone
    // number, button 0 confirms it and sends the second request, and the next r=20 opens the
    // confirmation page.
    answer("r=20");
    takeAlert(0);
    answer("r=20");
    ASSERT_EQ(topNib(), "WizardConfirmStep_2");
    EXPECT_TRUE(savedPassword().isEmpty()) << "the confirmation page saves no refused password";
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::MirvoUsername), "bruno");
    sendCode("663301");
    expectAccepted("663301");
}

TEST_F(WizardAccessTest, ASecondTapWhileARequestRunsSendsNothingMore) {
    // The cases run one after the other in one wizard. Login comes first because reachLogin()
    // needs the welcome page on top; the other two open their page through the wizard and can
    // start from where the case before ended.
    struct Case {
        const char* name;
        std::function<void()> reachPage;
        int button;
        const char* action;
    } cases[] = {
        {"login",
         [this] {
             reachLogin();
             type(104, "bruno");
             type(105, "secret");
         },
         102, "e"},
        {"code",
         [this] {
             reachConfirmation();
             type(106, "123456");
         },
         107, "z"},
        {"code request",
         [this] {
             m_wizard->goToActivationStep();
             settle();
             type(119, "+39 333 9999999");
         },
         120, "y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.reachPage();
        const int before = m_transport->posts().size();
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(button(c.button), Qt::LeftButton);
            settle();
        }
        ASSERT_EQ(m_transport->posts().size(), before + 1);
        EXPECT_EQ(posted("a"), c.action);
        EXPECT_FALSE(button(c.button)->isEnabled()) << "disabled while the request runs";
        // The pointer clears itself if the button is deleted, so the checks after the failure also
        // prove that the page was not replaced.
        QPointer<QPushButton> pressed = button(c.button);
        // A stalled request ends as a failed connection; the same button is usable again.
        m_transport->fail();
        settle();
        takeAlert();
        ASSERT_FALSE(pressed.isNull());
        EXPECT_TRUE(pressed->isEnabled());
        EXPECT_FALSE(spinnerRuns());
    }
}

TEST_F(WizardAccessTest, ASecondTapOnAPageOnItsWayOutOpensNothingMore) {
    // The order matters here too: the start case needs the welcome page, and its failed connection
    // test has to bring the wizard back there so that reachLogin() can tap 101 in the next case.
    struct Case {
        const char* name;
        std::function<void()> reachPage;
        int button;
        const char* opens;
        int requests;  // what the one tap sends
    } cases[] = {
        {"start", [] {}, 101, "WizardStep2_2", 1},
        {"sign-up", [this] { reachLogin(); }, 103, "WizardRegisterStep_2", 0},
        {"new code", [this] { reachConfirmation(); }, 108, "WizardActivationStep_2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.reachPage();
        const qsizetype pages = m_navigation->viewControllers().size();
        const qsizetype posts = m_transport->posts().size();
        // Looked up once and held. After the first click the new page may already be on top, and
        // button() would search there for the tag.
        QPointer<QPushButton> pressed = button(c.button);
        ASSERT_FALSE(pressed.isNull());
        // click() is called directly because tap() settles after the click, and the page change
        // would then be over before the second click.
        pressed->click();
        // The second tap lands while the new page slides in over this one.
        pressed->click();
        settle();
        EXPECT_EQ(topNib(), c.opens);
        EXPECT_EQ(m_navigation->viewControllers().size(), pages + 1);
        EXPECT_EQ(m_transport->posts().size(), posts + c.requests);
        // Only the start case has a request to end. Its failure queues the way back as a delayed
        // step, so runAll() is needed before the next case.
        if (c.requests > 0) {
            m_transport->fail();
            settle();
            m_steps->runAll();
            settle();
            takeAlert();
        }
    }
}

TEST_F(WizardAccessTest, AtMostOneAddressBookQuestionIsOnScreen) {
    reachLogin();
    type(104, "bruno");
    type(105, "secret");
    tap(102);
    answer("r=20");
    ASSERT_EQ(posted("a"), "o");
    // The login's success reached once more while the first update runs: two updates end.
    m_wizard->loginSuccess();
    settle();
    ASSERT_EQ(actions(), QStringList({"a", "e", "o", "o"}));
    answer("r=20");
    // The newer update was answered first; index -2 picks the older one, so both end and each
    // could ask the question.
    m_transport->answer("r=20", -2);
    settle();
    const QString question = qtTrId("AddressBookAnalysisPopup");
    EXPECT_EQ(questionsShown(question), 1);
    EXPECT_EQ(takeAlert(1), question);
    while (!takeAlert().isEmpty()) {
    }
    EXPECT_EQ(questionsShown(question), 1) << "none queued behind the first";
    EXPECT_EQ(topNib(), "WizardFinalStep_2");
}

TEST_F(WizardAccessTest, TheNameAndNumberFieldsOfferNoCorrections) {
    struct Case {
        const char* page;
        int tag;
    } cases[] = {
        {"WizardStep3_2", 104},        {"WizardActivationStep_2", 119},
        {"WizardRegisterStep_2", 104}, {"WizardRegisterStep_2", 119},
        {"WizardRegisterStep_2", 112},
    };
    reachLogin();
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.page).arg(c.tag).toStdString());
        m_navigation->popToViewController(m_wizard, false);
        settle();
        if (QString(c.page) == "WizardStep3_2") {
            m_wizard->goToStep3();
        } else if (QString(c.page) == "WizardActivationStep_2") {
            m_wizard->goToActivationStep();
        } else {
            m_wizard->goToStep3();
            settle();
            tap(103);
        }
        settle();
        ASSERT_EQ(topNib(), c.page);
        TextField* input = field(c.tag);
        ASSERT_NE(input, nullptr);
        EXPECT_FALSE(input->autocorrection());
        EXPECT_TRUE(input->inputMethodHints().testFlag(Qt::ImhNoPredictiveText));
    }
    // The keyboard of the number stays the phone pad.
    EXPECT_TRUE(field(119)->inputMethodHints().testFlag(Qt::ImhDialableCharactersOnly));
}
}  // namespace
