// Requests that need a password the credential store cannot give: nothing goes out, and each
// ends with a failure of its own, never the failed connection's.
#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "managers/AccountManager.h"
#include "managers/AntiSpamManager.h"
#include "managers/CreditManager.h"
#include "managers/InviteManager.h"
#include "managers/MessageManager.h"
#include "managers/SocialMessageManager.h"
#include "model/LoginDelegate.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/InMemoryCredentialStore.h"
#include "service/Response.h"
#include "service/ResponseCode.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/ModelSeed.h"
#include "support/SignedInUser.h"

namespace {
// One object stands in for every delegate the managers call. Each override appends a line of text
// to one list, in order of arrival, so a test can compare the whole list and a second or foreign
// callback fails it too. Callbacks not overridden here leave no trace.
class Recorder : public QObject,
                 public MessageSendingDelegate,
                 public InboxDownloadDelegate,
                 public CreditDelegate,
                 public InviteDelegate,
                 public SocialPostDelegate,
                 public AntiSpamDelegate,
                 public LoginDelegate {
public:
    void messageError(int code) override { calls << QString("messageError %1").arg(code); }
    void creditRequestFailed() override { calls << "creditRequestFailed"; }
    void creditRequestWithheld() override { calls << "creditRequestWithheld"; }
    void socialMessageSent(const Response&) override { calls << "socialMessageSent"; }
    // The response may be null, and then "nil" is written instead of a code, so a test can tell a
    // reply with an error code from no reply.
    void socialMessageErrorWithResponse(const Response* response) override {
        calls << (response ? QString("socialError %1").arg(response->intCode())
                           : QString("socialError nil"));
    }
    // Posts and credit requests report a withheld password through a callback of their own, while
    // messages and logins pass ResponseCodes::PasswordWithheld to their usual error callback.
    void socialMessageWithheld() override { calls << "socialMessageWithheld"; }
    void antiSpamRequestFailed() override { calls << "antiSpamRequestFailed"; }
    void loginError(int code, int) override { calls << QString("loginError %1").arg(code); }

    QStringList calls;
};

// The tests share a pattern: set up the data, make the store unavailable, send, let the event loop
// run, then compare the recorder's list and the posts that the user's transport kept.
class LockedStoreRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts with an in-memory store of its own, which can play a locked one.
        m_store = std::dynamic_pointer_cast<InMemoryCredentialStore>(CredentialStore::shared());
        // The cast gives null if the shared store is of another kind; the tests need this kind for
        // setAvailable().
        ASSERT_NE(m_store, nullptr);
        // An empty notifier, so that the alerts counted later are those raised by the managers
        // themselves.
        CredentialStore::setUnavailableNotifier([] {});
        m_user = std::make_unique<SignedInUser>("anna", "pw");
        AlertPresenter::setCurrent(&m_presenter);
    }
    // Answers whatever alerts are still open until answer() returns false, then detaches the
    // presenter, which is a member of the fixture and must not stay current once the fixture is
    // gone.
    void TearDown() override {
        m_presenter.setAnswerAtOnce(0);
        while (m_presenter.answer(0)) {
        }
        AlertPresenter::setCurrent(nullptr);
        m_user.reset();
    }
    // The user as a start with the store locked reads them: the name, no password.
    void lockWithUserSaved() {
        // The name goes into the settings and not into the store, so it can still be read
        // afterwards. The check at the end proves that the tests start from a known user with an
        // unknown password.
        SettingsManager::writeValue("anna", SettingsKeys::MirvoUsername);
        m_store->setAvailable(false);
        ASSERT_TRUE(User::savedUser()->passwordUnknown());
    }
    // Returns void because ASSERT_TRUE leaves the function with a plain return. A credentials
    // value of 1 marks a network that needs a login, 0 one that does not.
    static void addNetwork(int id, int credentials, const QString& user, const QString& password) {
        ASSERT_TRUE(ModelSeed::addSocialNetwork(id, id, credentials, user, password));
    }
    // Lets the event loop deliver what was withheld (never inside the call that sent it).
    static void settle() {
        // Several passes, because a delivered call may queue another one. processEvents() returns
        // when nothing is pending, so this does not wait.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
    }

    std::shared_ptr<InMemoryCredentialStore> m_store;
    std::unique_ptr<SignedInUser> m_user;
    HeadlessAlertPresenter m_presenter;
    Recorder m_recorder;
};

TEST_F(LockedStoreRequestsTest, EachRequestEndsWithheldAndNothingGoesOut) {
    lockWithUserSaved();
    const auto contact = MirvoContact::create("+393331234567");
    const MessagePtr message = ModelSeed::sendableMessage(contact, "hi");
    // Without a service the send could end for a reason other than the password.
    ASSERT_NE(message->account()->service(), nullptr);
    // This network needs no login, so the post below is held back for the user's own password and
    // not for a network's.
    addNetwork(101, 0, "", "");
    const QString withheld = QString::number(ResponseCodes::PasswordWithheld);
    // Each row names a request, how to send it and the exact callbacks and alerts it must cause.
    // The lambdas capture by reference, so contact and message have to outlive the loop.
    const struct {
        const char* what;
        std::function<void()> send;
        QStringList calls;
        // The anti-spam manager warns by itself, as for a failed connection.
        QStringList alerts;
    } cases[] = {
        {"login",
         [&] {
             // startLogin() takes no delegate, so the recorder has to be set before it.
             User::getInstance()->setLoginDelegate(&m_recorder);
             User::getInstance()->startLogin();
         },
         {"loginError " + withheld},
         {}},
        {"send",
         [&] { MessageManager::sendMessage(message, &m_recorder); },
         {"messageError " + withheld},
         {}},
        {"download",
         [&] { MessageManager::downloadInboxMessagesWithDelegate(&m_recorder); },
         {"messageError " + withheld},
         {}},
        {"credit",
         [&] { CreditManager::getCreditWithDelegate(&m_recorder); },
         {"creditRequestWithheld"},
         {}},
        {"transfer",
         [&] { CreditManager::moveCreditForUser(*contact, "1", &m_recorder); },
         {"creditRequestWithheld"},
         {}},
        {"invitation",
         [&] { InviteManager::sendInvite({contact}, &m_recorder); },
         {"messageError " + withheld},
         {}},
        {"post",
         [&] { SocialMessageManager::sendSocialMessage("x", {}, {}, &m_recorder); },
         {"socialMessageWithheld"},
         {}},
        {"filter",
         [&] { AntiSpamManager::setAntiSpamForUser(*contact, true, &m_recorder); },
         {"antiSpamRequestFailed"},
         {qtTrId("CredentialStoreUnavailable")}},
    };
    for (const auto& c : cases) {
        m_recorder.calls.clear();
        m_presenter.clear();
        c.send();
        // A caller must be able to finish its own work before its delegate is called, so even a
        // request refused at once reports later.
        EXPECT_TRUE(m_recorder.calls.isEmpty()) << c.what << ": never inside the call";
        settle();
        EXPECT_EQ(m_recorder.calls, c.calls) << c.what;
        EXPECT_EQ(m_presenter.shownMessages(), c.alerts) << c.what;
        // The posts are not cleared between rows, so an empty list here also covers the rows
        // before.
        EXPECT_TRUE(m_user->transport().posts().isEmpty()) << c.what;
        // Closes the alert of this row so that it does not wait into the next one.
        while (m_presenter.answer(0)) {
        }
    }
    EXPECT_EQ(Response::alertStringFromResponseCode(ResponseCodes::PasswordWithheld),
              qtTrId("CredentialStoreUnavailable"));
}

// A network that needs a login but cannot be given its password holds the whole post back;
// one without a login goes out whatever the store can read.
TEST_F(LockedStoreRequestsTest, APostWaitsForEveryLoginNetworksPassword) {
    addNetwork(101, 0, "", "");
    addNetwork(103, 1, "gp-user", "gp-pw");
    addNetwork(104, 1, "", "");  // a login network never set up is skipped, as ever
    m_store->setAvailable(false);
    // The user typed the password in this run; only the networks' come from the store.
    User::getInstance()->setPassword("pw");
    // The avoid list holds the networks to leave out. With nothing or only 101 avoided, 103 still
    // needs its unreadable password and the post is withheld; with 103 avoided, 101 remains and
    // the post goes out.
    const struct {
        QStringList avoid;
        bool sent;
    } cases[] = {{{}, false}, {{"101"}, false}, {{"103"}, true}};
    for (const auto& c : cases) {
        m_recorder.calls.clear();
        const int posts = m_user->transport().posts().size();
        // The result is not null even for a withheld post, so it cannot tell the two outcomes
        // apart; the callbacks and the number of posts do.
        ASSERT_NE(SocialMessageManager::sendSocialMessage("x", {}, c.avoid, &m_recorder), nullptr);
        settle();
        const QString label = c.avoid.join(",");
        if (!c.sent) {
            EXPECT_EQ(m_recorder.calls, QStringList({"socialMessageWithheld"}))
                << label.toStdString();
            EXPECT_EQ(m_user->transport().posts().size(), posts) << label.toStdString();
            continue;
        }
        // Stops here if nothing was posted, since the lines below read the newest post.
        ASSERT_EQ(m_user->transport().posts().size(), posts + 1) << label.toStdString();
        QStringList networks;
        // The chosen networks travel as fields whose names end in "[i]". Collecting their values
        // shows that 103 was avoided and 104 skipped, which leaves 101 alone.
        for (const Field& field : m_user->transport().last().request->dynamicFields()) {
            if (field.name().endsWith("[i]")) {
                networks << field.value();
            }
        }
        EXPECT_EQ(networks, QStringList({"101"}));
        m_user->transport().answer("r=20");
        EXPECT_EQ(m_recorder.calls, QStringList({"socialMessageSent"}));
    }
}
}  // namespace
