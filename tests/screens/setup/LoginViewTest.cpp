/*
 * Drives the login screen in a phone window, with a fake transport giving the server's answers and
 * a headless presenter holding the alerts. A test types credentials, touches the button, feeds a
 * reply, and then compares the user in memory with what was saved. The cases cover refusal,
 * success, cancelling, answers out of order, the detour through activation after code 63, and
 * reaching the button with the keyboard up. The inbox marker starts at 77, so keeping it can be
 * told from resetting it to 0.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "managers/AlertQueue.h"
#include "managers/MirvoInManager.h"
#include "model/Account.h"
#include "model/User.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/PushService.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Animator.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"
#include "screens/blocks/editor/MirvoEditorTable.h"
#include "screens/setup/LoginView.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/FakeTransport.h"
#include "support/PointerClick.h"
#include "support/Screenshot.h"
#include "support/StandInScreen.h"
#include "support/TestSupport.h"

namespace {
// Counts registrations and does nothing else, so a test can tell whether a login asked for push
// notifications.
class FakePushService : public PushService {
public:
    void registerForRemoteNotificationTypes(int types) override { ++registrations; }
    int enabledRemoteNotificationTypes() const override { return 0; }
    void setHandler(RemoteNotificationHandler*) override {}
    int registrations = 0;
};

// Stands in for the wizard: it records the steps it is sent.
class WizardProbe : public ViewController {
    Q_OBJECT
public:
    using ViewController::ViewController;
    // Q_INVOKABLE makes both steps callable by name through the meta-object, for a caller that
    // knows only the base class. Each call adds one entry to the same list, so their order can be
    // checked as well.
    Q_INVOKABLE void setNameBeforeLogin(const QString& name) { steps << "name before " + name; }
    Q_INVOKABLE void goToActivationStep() { steps << "goToActivationStep"; }
    QStringList steps;
};

// Gives each test a saved user "anna" and a login screen already on top of the root. The fakes are
// members of the fixture, and the global hooks point at them only between SetUp and TearDown.
class LoginViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        Animator::setInstant(true);
        RequestManager::reset();
        User::resetInstance();
        // The user is saved before the screen is created, because the screen fills its fields from
        // the saved credentials.
        User::getInstance()->setUsername("anna");
        User::getInstance()->setPassword("old-pw");
        User::saveUser();
        SettingsManager::writeValue("77", SettingsKeys::LastMirvoInDownload);
        transport = FakeTransport::install();
        PushService::setCurrent(&push);
        AlertQueue::standardAlertQueue()->reset();
        AlertPresenter::setCurrent(&presenter);
        root = new ViewController;
        navigation = new NavigationController(root);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        login = qobject_cast<LoginView*>(ScreenFactory::create("LoginView"));
        ASSERT_NE(login, nullptr);
        navigation->pushViewController(login, false);
        settle();
    }
    void TearDown() override {
        // Alerts are answered and the screens deleted while the presenter, push service and
        // transport are still installed. Only then are the global pointers cleared, since the
        // objects behind them end with the fixture.
        presenter.setAnswerAtOnce(0);
        while (presenter.answer(0)) {
        }
        delete navigation;
        TestSupport::settle();
        AlertPresenter::setCurrent(nullptr);
        PushService::setCurrent(nullptr);
        FakeTransport::uninstall();
        User::resetInstance();
        Animator::setInstant(false);
    }

    // Animations are finished first, so that the work they trigger at their end is handled by the
    // settling that follows.
    void settle() {
        Animator::finishAll();
        TestSupport::settle();
    }
    void type(const QString& name, const QString& password) {
        login->usernameField()->setText(name);
        login->passwordField()->setText(password);
    }
    // The same button starts a login and, while one is waiting, cancels it. Two touches in a row
    // therefore mean send and give up.
    void touchLogin() {
        login->loginBTN()->click();
        settle();
    }
    // Without an index the answer goes to the latest request, which the test with reversed answers
    // relies on.
    void reply(const QByteArray& body) {
        transport->answer(body);
        settle();
    }
    // With no alert on the list this gives a null string, so a comparison fails cleanly instead of
    // reading past an empty list.
    QString lastAlert() const {
        return presenter.shown().isEmpty() ? QString() : presenter.shown().last().message;
    }
    // Reads the stored value and not the user in memory. The two differ while a login is under
    // way.
    static QString setting(const char* key) { return SettingsManager::readValueForKey(key); }
    // The password is not kept among the settings, so it has to be read through the saved user.
    static QString savedPassword() {
        User* saved = User::savedUser();
        return saved->password();
    }

    PhoneWindow window;
    HeadlessAlertPresenter presenter;
    FakePushService push;
    std::shared_ptr<FakeTransport> transport;
    ViewController* root = nullptr;
    NavigationController* navigation = nullptr;
    LoginView* login = nullptr;
};
}  // namespace

TEST_F(LoginViewTest, ShowsTheSavedCredentialsInItsOwnTable) {
    EXPECT_EQ(login->title(), qtTrId("MirvoCredentials"));
    EXPECT_EQ(login->loginBTN()->text(), qtTrId("Login"));
    EXPECT_EQ(login->usernameField()->text(), "anna");
    EXPECT_EQ(login->passwordField()->text(), "old-pw");
    EXPECT_EQ(login->passwordField()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(login->editorTable()->selectionDelegate(), login);

    // Selecting a row focuses its field and leaves no row selected.
    TableView* table = login->editorTable()->tableView();
    // Row 1 holds the password and row 0 the name. The screen is the table's selection delegate,
    // which is how a tap on a row ends up as focus in a field.
    table->tapRowAtIndexPath({0, 1});
    EXPECT_TRUE(login->passwordField()->hasFocus());
    EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
    table->tapRowAtIndexPath({0, 0});
    EXPECT_TRUE(login->usernameField()->hasFocus());

    // Turning the window keeps what the user typed.
    login->usernameField()->setText("bruno");
    // The handler is called directly, without turning the window. The name must still be "bruno"
    // afterwards: "anna" would mean that the fields had been filled again from the saved user.
    login->didRotateFromInterfaceOrientation(1);
    settle();
    EXPECT_EQ(login->usernameField()->text(), "bruno");
    EXPECT_EQ(login->passwordField()->text(), "old-pw");

    login->usernameField()->clearFocus();
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "login-view").isEmpty());
}

TEST_F(LoginViewTest, AnEmptyFieldSendsNothing) {
    const struct {
        const char* name;
        const char* password;
        const char* alertKey;
    } cases[] = {{"", "pw", "InsertUsername"}, {"bruno", "", "InsertPassword"}};
    for (const auto& c : cases) {
        type(c.name, c.password);
        touchLogin();
        EXPECT_EQ(lastAlert(), qtTrId(c.alertKey)) << c.alertKey;
        presenter.answer(0);
        // Both cases share one transport, so an empty list after the second shows that neither of
        // them sent a request.
        EXPECT_TRUE(transport->posts().isEmpty()) << c.alertKey;
        EXPECT_FALSE(login->isBusy()) << c.alertKey;
        EXPECT_EQ(login->loginBTN()->text(), qtTrId("Login")) << c.alertKey;
    }
}

TEST_F(LoginViewTest, ARefusedLoginPutsTheSavedUserBackAndKeepsTheInboxMarker) {
    const struct {
        QByteArray reply;  // empty: the connection fails
        QString alert;
    } cases[] = {
        {"r=35", qtTrId("LoginFailed")},
        {"r=30", Response::alertStringFromResponseCode(30)},
        {"", Response::alertStringFromResponseCode(0)},
    };
    // All three refusals run on the same screen, so each one must leave it ready for the next
    // login. Code 35 has its own text, code 30 takes the general text for its number, and a failed
    // connection is reported as code 0.
    for (const auto& c : cases) {
        type("bruno", "new-pw");
        touchLogin();
        ASSERT_TRUE(login->isBusy());
        EXPECT_EQ(login->loginBTN()->text(), qtTrId("Cancel"));
        // While the login waits, the screen's own activity indicator sits in the navigation bar
        // and not in the form.
        EXPECT_EQ(navigation->navigationBar()->findChild<ActivityIndicator*>("loading"),
                  login->loading());
        if (c.reply == "r=35") {
            if (QWidget* focused = QApplication::focusWidget()) {
                focused->clearFocus();
            }
            EXPECT_FALSE(TestSupport::saveScreenshot(&window, "login-view-busy").isEmpty());
        }
        EXPECT_TRUE(transport->body().contains("e=bruno")) << transport->body().toStdString();
        // An empty body stands for a broken connection and has to go through fail(), not through
        // an answer without content.
        if (c.reply.isEmpty()) {
            transport->fail();
            settle();
        } else {
            reply(c.reply);
        }
        EXPECT_EQ(lastAlert(), c.alert);
        presenter.answer(0);
        EXPECT_FALSE(login->isBusy());
        EXPECT_EQ(login->loginBTN()->text(), qtTrId("Login"));
        // Nothing later in the run signs with the refused credentials.
        EXPECT_EQ(User::getInstance()->username(), "anna");
        EXPECT_EQ(User::getInstance()->password(), "old-pw");
        // The marker belongs to the saved name's inbox, so an attempt under another name must not
        // touch it until it is accepted.
        EXPECT_EQ(setting(SettingsKeys::LastMirvoInDownload), "77");
        EXPECT_EQ(setting(SettingsKeys::MirvoUsername), "anna");
        EXPECT_EQ(savedPassword(), "old-pw");
    }
}

TEST_F(LoginViewTest, ASuccessSavesTheLoginAndResetsTheMarkerOnlyForAnotherName) {
    const struct {
        const char* name;
        const char* marker;
    } cases[] = {{"anna", "77"}, {"bruno", "0"}};
    LogCapture log;
    // The order of the rows matters. "anna" equals the saved name and keeps 77, then "bruno"
    // differs from it and gets 0. The other way round, "anna" would follow a saved "bruno" and be
    // reset too.
    for (const auto& c : cases) {
        SettingsManager::writeValue("77", SettingsKeys::LastMirvoInDownload);
        type(c.name, "new-pw");
        touchLogin();
        reply("r=20");
        EXPECT_EQ(lastAlert(), qtTrId("LoginSuccess"));
        presenter.answer(0);
        EXPECT_FALSE(login->isBusy());
        EXPECT_EQ(setting(SettingsKeys::MirvoUsername), c.name);
        EXPECT_EQ(savedPassword(), "new-pw");
        EXPECT_EQ(setting(SettingsKeys::LastMirvoInDownload), c.marker) << c.name;
        // The password went to the credential store only.
        EXPECT_TRUE(setting(SettingsKeys::MirvoPassword).isNull());
    }
    // Each success registers once, including the one that only changed the password.
    EXPECT_EQ(push.registrations, 2);
    // The requests were logged, their password never.
    EXPECT_TRUE(log.lines().join('\n').contains("e=bruno"));
    // The check before this one proves that the log caught the requests. Without it, an empty log
    // would pass here.
    EXPECT_FALSE(log.lines().join('\n').contains("new-pw"));
}

TEST_F(LoginViewTest, ACancelledLoginStillSavesItsSuccessAfterTheScreenHasGone) {
    type("bruno", "new-pw");
    touchLogin();
    ASSERT_EQ(transport->posts().size(), 1);
    // The second touch ends the waiting; the request stays in flight.
    touchLogin();
    EXPECT_FALSE(login->isBusy());
    EXPECT_EQ(login->loginBTN()->text(), qtTrId("Login"));
    EXPECT_EQ(transport->posts().size(), 1);
    // Cancelling puts the saved user back in memory at once, without waiting for the answer.
    EXPECT_EQ(User::getInstance()->username(), "anna");
    EXPECT_EQ(User::getInstance()->password(), "old-pw");

    // The guarded pointer turns null when the screen is deleted, so the test can ask whether it
    // still exists without touching freed memory.
    QPointer<LoginView> gone(login);
    navigation->popViewControllerAnimated(false);
    settle();
    // The popped screen has to outlive its place on the stack, because the answer to its request
    // is still to come.
    ASSERT_FALSE(gone.isNull());

    reply("r=20");
    // Memory went back to "anna" on cancelling, so the name and password saved here must be those
    // the request was sent with, not the current user's.
    EXPECT_EQ(setting(SettingsKeys::MirvoUsername), "bruno");
    EXPECT_EQ(savedPassword(), "new-pw");
    EXPECT_EQ(setting(SettingsKeys::LastMirvoInDownload), "0");
    settle();
    // With the answer handled, the screen goes away. The settling before this check gives a
    // deferred deletion time to run.
    EXPECT_TRUE(gone.isNull());
}

TEST_F(LoginViewTest, ANumberNotYetActivatedOpensTheWizardsActivation) {
    QPointer<WizardProbe> wizard;
    // While this object lives, a screen requested as "WizardController" is made by the lambda,
    // which keeps a guarded pointer to the probe for the checks below.
    StandInScreen standIn("WizardController", [&wizard](const QString& nib) {
        auto* made = new WizardProbe(nib);
        wizard = made;
        return made;
    });
    type("bruno", "new-pw");
    touchLogin();
    reply("r=63");
    ASSERT_FALSE(wizard.isNull());
    EXPECT_EQ(navigation->topViewController(), wizard.data());
    // The wizard is told the saved name "anna", not the "bruno" just typed. After the login
    // attempt the user in memory no longer holds it, and a change of name can be recognised only
    // by comparing with it.
    EXPECT_EQ(wizard->steps, QStringList({"name before anna", "goToActivationStep"}));
    EXPECT_EQ(setting(SettingsKeys::WizardFromLogin), "1");
    EXPECT_FALSE(login->isBusy());
    // The activation works on the credentials just tried; nothing is saved yet.
    EXPECT_EQ(User::getInstance()->username(), "bruno");
    EXPECT_EQ(User::getInstance()->password(), "new-pw");
    EXPECT_EQ(setting(SettingsKeys::MirvoUsername), "anna");
    EXPECT_EQ(setting(SettingsKeys::LastMirvoInDownload), "77");
    // For a login still being waited for, code 63 leads on to the activation and is not reported
    // as an error.
    EXPECT_TRUE(presenter.shown().isEmpty());
}

TEST_F(LoginViewTest, ACancelledLoginRefusedWith63OpensNothing) {
    QPointer<WizardProbe> wizard;
    StandInScreen standIn("WizardController", [&wizard](const QString& nib) {
        auto* made = new WizardProbe(nib);
        wizard = made;
        return made;
    });
    type("bruno", "new-pw");
    touchLogin();
    // This touch cancels. The reply then finds nobody waiting, so code 63 is shown as an ordinary
    // alert and the saved user stays in place.
    touchLogin();
    reply("r=63");
    EXPECT_TRUE(wizard.isNull());
    EXPECT_EQ(navigation->topViewController(), login);
    EXPECT_EQ(lastAlert(), Response::alertStringFromResponseCode(63));
    EXPECT_EQ(User::getInstance()->username(), "anna");
}

TEST_F(LoginViewTest, AnswersArrivingInReverseOrderSaveOnlyWhatWasAccepted) {
    const struct {
        QByteArray newerReply;  // the second login's answer, which arrives first
        const char* savedAfterIt;
        const char* savedAtTheEnd;  // after the first login's late success
    } cases[] = {
        // The wrong password is refused; the cancelled login's success then saves its own.
        {"r=35", "anna", "bruno"},
        // The newer login is accepted and saved; the older success does not overwrite it.
        {"r=20", "carla", "carla"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newerReply.toStdString());
        User::getInstance()->setUsername("anna");
        User::getInstance()->setPassword("old-pw");
        User::saveUser();
        // The transport keeps the requests of earlier rows, so the position of this row's first
        // login is noted: 0 in the first row and 2 in the second.
        const int first = transport->posts().size();
        type("bruno", "bruno-pw");
        // The first touch sends the login for "bruno" and the second cancels it, leaving its
        // request open while "carla" logs in.
        touchLogin();
        touchLogin();
        type("carla", "carla-pw");
        touchLogin();
        ASSERT_EQ(transport->posts().size(), first + 2);

        reply(c.newerReply);
        EXPECT_FALSE(login->isBusy());
        EXPECT_EQ(setting(SettingsKeys::MirvoUsername), c.savedAfterIt);
        EXPECT_EQ(User::getInstance()->username(), c.savedAfterIt);
        // Answers the older request by its position. In the first row nothing newer was accepted,
        // so "bruno" is saved; in the second "carla" was, and stays.
        transport->answer("r=20", first);
        settle();
        EXPECT_EQ(setting(SettingsKeys::MirvoUsername), c.savedAtTheEnd);
        // Each password is built from its name, so this also catches a name saved with the other
        // login's password.
        EXPECT_EQ(savedPassword(), QString(c.savedAtTheEnd) + "-pw");
        EXPECT_FALSE(login->isBusy());
        while (presenter.answer(0)) {
        }
    }
}

TEST_F(LoginViewTest, ACodeConfirmedAfterARefusal63DoesWhatALoginSuccessDoes) {
    const struct {
        const char* name;
        const char* marker;
    } cases[] = {{"bruno", "0"}, {"anna", "77"}};
    // The own account that receives the user's inbox.
    ASSERT_GE(SQLite::writeQuery("INSERT INTO accounts (id, name, username, service_id) "
                                 "VALUES (5, 'Mine', 'anna', 4)"),
              0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        User::getInstance()->setUsername("anna");
        User::getInstance()->setPassword("old-pw");
        User::saveUser();
        SettingsManager::writeValue("77", SettingsKeys::LastMirvoInDownload);
        // Reading the account before the login matters: if the manager went on handing out this
        // earlier account, the check on its name further down would fail.
        ASSERT_TRUE(MirvoInManager::mirvoInAccount()) << "the receiving account, read once";
        const int registrations = push.registrations;
        // The first row uses the screen from SetUp. A confirmed code returns to the root, so the
        // second row needs a new login screen.
        if (navigation->topViewController() != login) {
            login = qobject_cast<LoginView*>(ScreenFactory::create("LoginView"));
            navigation->pushViewController(login, false);
            settle();
        }
        type(c.name, "new-pw");
        touchLogin();
        reply("r=63");
        ViewController* wizard = navigation->topViewController();
        ASSERT_EQ(wizard->nibName(), "WizardActivationStep_2");
        ViewTag::find<TextField>(wizard->view(), 119)->setText("+39 333 9999999");
        ViewTag::find<QPushButton>(wizard->view(), 120)->click();
        reply("r=20");
        ViewController* confirmation = navigation->topViewController();
        ASSERT_EQ(confirmation->nibName(), "WizardConfirmStep_2");
        ViewTag::find<TextField>(confirmation->view(), 106)->setText("123456");
        ViewTag::find<QPushButton>(confirmation->view(), 107)->click();
        reply("r=20");

        EXPECT_EQ(navigation->topViewController(), root);
        EXPECT_EQ(setting(SettingsKeys::MirvoUsername), c.name);
        EXPECT_EQ(savedPassword(), "new-pw");
        // The marker follows the name held before the login, which was "anna" in both rows:
        // "bruno" resets it to 0 and "anna" keeps 77, just as after a direct success.
        EXPECT_EQ(setting(SettingsKeys::LastMirvoInDownload), c.marker);
        ASSERT_TRUE(MirvoInManager::mirvoInAccount());
        EXPECT_EQ(MirvoInManager::mirvoInAccount()->username(), c.name);
        // Counted from the value noted at the start of the row, so the registrations of the
        // earlier row do not matter.
        EXPECT_EQ(push.registrations, registrations + 1);
        while (presenter.answer(0)) {
        }
    }
}

#include "LoginViewTest.moc"

TEST_F(LoginViewTest, OnItsSideWithTheKeyboardUpTheLoginButtonIsInReach) {
    ASSERT_TRUE(window.setOrientation(InterfaceOrientationLandscapeRight));
    settle();
    auto* scroll = login->view()->findChild<QScrollArea*>("loginScroll");
    ASSERT_NE(scroll, nullptr);
    // The top of the keyboard and the bottom of the navigation bar are both in window coordinates.
    // The strip between them is all that the user can see of the form.
    const int bandTop = window.height() - PhoneWindow::keyboardHeightFor(window.orientation());
    const int barBottom = navigation->view()->mapTo(&window, QPoint(0, 0)).y() +
                          navigation->navigationBar()->height();
    // QRect::bottom() is the last row inside the rectangle, hence the strict comparison. With the
    // keyboard starting at 200, a part at 160 with a height of 40 ends at 199 and is in sight.
    const auto inSight = [&](QWidget* part) {
        const QRect shown(part->mapTo(&window, QPoint(0, 0)), part->size());
        return shown.top() >= barBottom && shown.bottom() < bandTop;
    };
    // The name field shows above the keyboard; the rest of the form is a scroll away.
    TestSupport::clickAsPointer(login->usernameField());
    settle();
    ASSERT_TRUE(window.isKeyboardUp());
    EXPECT_TRUE(inSight(login->usernameField()));
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    settle();
    EXPECT_TRUE(inSight(login->loginBTN()));
    // Typing the password, the button stays in sight with it.
    scroll->verticalScrollBar()->setValue(0);
    TestSupport::clickAsPointer(login->passwordField());
    settle();
    EXPECT_TRUE(inSight(login->passwordField()));
    EXPECT_TRUE(inSight(login->loginBTN()));
    TestSupport::saveScreenshot(&window, "login-landscape-keyboard");
    const int posts = transport->posts().size();
    // A pointer click goes by position, so it shows that the button can really be hit, which
    // click() on the button would not. The fields still hold the saved credentials, so the login
    // is sent.
    TestSupport::clickAsPointer(login->loginBTN());
    EXPECT_EQ(transport->posts().size(), posts + 1) << "one click logs in";
    window.setOrientation(InterfaceOrientationPortrait);
}
