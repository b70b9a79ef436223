// The front door through the real screens against the local service, driven by input events:
// a user of the service logs in through the wizard's login page in one client; a new user
// signs up in another, activates the number with the code the service texted, answers the
// address-book question, reaches the main screen and writes to the first user, who receives
// the message.
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/iMirvoAppDelegate.h"
#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "model/MessageType.h"
#include "model/User.h"
#include "platform/AlertPresentation.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/SoundPlayer.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/ViewTag.h"
#include "screens/composer/ComposerBatch.h"
#include "screens/composer/ContactCell.h"
#include "screens/composer/MessageComposer.h"
#include "screens/composer/MessageComposerTable.h"
#include "screens/main/InboxDownloadGuard.h"
#include "screens/main/UserConversationListContainer.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/RoadTest.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
class InboxReceiver : public QObject, public InboxDownloadDelegate {
public:
    void requestSuccess(const Response& response) override { inbox = response; }
    std::optional<Response> inbox;
};

class WizardRoadTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // The demo user scripts/run prints.
        ASSERT_TRUE(service.addUser("carla", "Carla-pw-7", "393331112222", "2.00"));
    }
    void TearDown() override {
        client.reset();
        RoadTest::TearDown();
    }

    // A client on a first start: its own fresh database, pointed at the local service.
    void startClient() {
        client.reset();
        installClient();
        launch();
    }
    // The same client started again: its database and its credential store stay.
    void restartClient() {
        client.reset();
        settle();
        newRun();
        launch();
    }
    void launch() {
        client = std::make_unique<iMirvoAppDelegate>();
        ASSERT_TRUE(client->didFinishLaunchingWithOptions({}));
        settle();
    }
    NavigationController* navigation() const { return client->navigationController(); }
    ViewController* top() const { return navigation()->topViewController(); }
    bool onPage(const QString& nib) {
        return waitFor([&] { return top() != nullptr && top()->nibName() == nib; });
    }
    template <typename T>
    T* control(int tag) {
        return ViewTag::find<T>(top()->view(), tag);
    }
    void tap(int tag) {
        auto* button = control<QPushButton>(tag);
        ASSERT_NE(button, nullptr) << tag;
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    void typeInto(int tag, const QString& text) {
        auto* field = control<TextField>(tag);
        ASSERT_NE(field, nullptr) << tag;
        retype(field, text);
    }
    // Waits for a question or alert on screen whose text contains the words, and presses its
    // button (as a tap would); what else is on screen is left as it is.
    void answerAlert(const QString& words, int button) {
        AlertPresentation* found = nullptr;
        ASSERT_TRUE(waitFor([&] {
            for (AlertPresentation* shown : presenter.onScreen()) {
                if ((shown->isActionSheet() ? shown->title() : shown->message()).contains(words)) {
                    found = shown;
                    return true;
                }
            }
            return false;
        })) << words.toStdString()
            << " among " << presenter.shownMessages().join(" | ").toStdString();
        found->clickButtonAtIndex(button);
        settle();
    }
    // From the welcome page through the connection test to the login page.
    void throughTheTest() {
        ASSERT_TRUE(onPage("WizardController"));
        tap(101);
        ASSERT_TRUE(onPage("WizardStep3_2"));
    }
    // From the login page through both stages of the sign-up to the confirmation page.
    void signUp(const QString& name, const QString& number) {
        tap(103);
        ASSERT_TRUE(onPage("WizardRegisterStep_2"));
        EXPECT_EQ(control<TextField>(119)->text(), "+39");
        typeInto(104, name);
        typeInto(119, number);
        typeInto(112, name + "@example.com");
        QTest::mouseClick(control<Switch>(113), Qt::LeftButton);
        QTest::mouseClick(control<Switch>(114), Qt::LeftButton);
        tap(117);
        answerAlert(number, 0);
        ASSERT_TRUE(onPage("WizardConfirmStep_2"));
    }
    // The final page's button, then the main screen.
    void throughTheEnd() {
        ASSERT_TRUE(onPage("WizardFinalStep_2"));
        tap(200);
        ASSERT_TRUE(waitFor(
            [&] { return dynamic_cast<UserConversationListContainer*>(top()) != nullptr; }));
        EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::WizardStatus), "6");
    }

    std::unique_ptr<iMirvoAppDelegate> client;
};

TEST_F(WizardRoadTest, ANewUserSignsUpAndWritesToAUserWhoLoggedIn) {
    // The first client: the existing user logs in and declines the analysis.
    startClient();
    throughTheTest();
    typeInto(104, "carla");
    typeInto(105, "Carla-pw-7");
    tap(102);
    answerAlert(qtTrId("AddressBookAnalysisPopup"), 1);
    throughTheEnd();
    EXPECT_EQ(User::getInstance()->username(), "carla");

    // The second client: a new user signs up in two stages.
    startClient();
    throughTheTest();
    ASSERT_NO_FATAL_FAILURE(signUp("dario", "+393334445555"));
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::WizardStatus), "4");

    // The code reached the phone (the service's console), never the inbox.
    const QString code = service.activationCode("dario");
    ASSERT_EQ(code.size(), 6);
    typeInto(106, code);
    tap(107);
    answerAlert(qtTrId("AddressBookAnalysisPopup"), 0);
    answerAlert("None of your contacts uses Mirvo yet.", 0);
    throughTheEnd();
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::FirstAbAnalysisDone), "1");
    EXPECT_EQ(User::getInstance()->password(), code) << "the code is the password";
    EXPECT_TRUE(SettingsManager::readValueForKey(SettingsKeys::MirvoPassword).isNull());
    ASSERT_TRUE(
        waitFor([&] { return !MessageManager::messageList(MessageTypeReceived).isEmpty(); }));
    const QList<MessagePtr> received = MessageManager::messageList(MessageTypeReceived);
    ASSERT_EQ(received.size(), 1) << "the welcome message, and no code from the inbox";
    EXPECT_EQ(received.first()->content(), qtTrId("WelcomeSMSText"));
    EXPECT_FALSE(TestSupport::saveScreenshot(client->window(), "wizard_road_main").isEmpty());

    // The new user writes to the first one from the main screen.
    while (presenter.answer(0)) {
    }
    auto* main = dynamic_cast<UserConversationListContainer*>(top());
    emit main->composeBtn()->triggered(main->composeBtn());
    settle();
    auto* composer = dynamic_cast<MessageComposer*>(top());
    ASSERT_NE(composer, nullptr);
    ContactCell* row = composer->table()->contactsCell();
    row->phoneNumberTf()->setFocus();
    QTest::keyClicks(row->phoneNumberTf(), "3331112222");
    row->addContactFromTextField();
    composer->textView()->setFocus();
    QTest::keyClicks(composer->textView(), "Hello Carla, I am on Mirvo now");
    composer->sendMessage();
    ASSERT_TRUE(waitFor([&] {
        while (presenter.top() != nullptr) {
            presenter.answer(presenter.shown().last().buttonTitles.size() > 1 ? 1 : 0);
        }
        return !composer->isSending() && !composer->batch()->report().isEmpty();
    }));
    EXPECT_EQ(MessageManager::messageList(MessageTypeSent).size(), 1);
    // The main screen downloads after the last send; that ends before the other user's client,
    // which shares this process, downloads (and before the test ends with a request in flight).
    ASSERT_TRUE(waitFor([] { return !InboxDownloadGuard::isRunning(); }));

    // The first user's client downloads it.
    User::getInstance()->setUsername("carla");
    User::getInstance()->setPassword("Carla-pw-7");
    InboxReceiver receiver;
    MessageManager::downloadInboxMessagesWithDelegate(&receiver);
    ASSERT_TRUE(waitFor([&] { return receiver.inbox.has_value(); }));
    const auto inbox = MirvoInManager::messageListFromResponse(*receiver.inbox);
    ASSERT_EQ(inbox.messages.size(), 1);
    EXPECT_TRUE(inbox.messages.first()->content().startsWith("Hello Carla, I am on Mirvo now"));
    EXPECT_EQ(inbox.messages.first()->sender()->formattedPhoneNumber(), "393334445555");
}

TEST_F(WizardRoadTest, AWrongCodeThenTheRightOneAndAfterARestartTheInboxComesWithoutALogin) {
    // The message that waits after the restart is announced by a sound: none is played here.
    SoundPlayer::setSink([](const QString&) {});
    startClient();
    throughTheTest();
    ASSERT_NO_FATAL_FAILURE(signUp("elena", "+393335556666"));
    const QString code = service.activationCode("elena");
    ASSERT_EQ(code.size(), 6);

    // A mistyped code is refused; the page stays for the right one.
    typeInto(106, code == "000000" ? "111111" : "000000");
    tap(107);
    answerAlert(Response::alertStringFromResponseCode(171), 0);
    ASSERT_TRUE(waitFor([&] { return control<QPushButton>(107)->isEnabled(); }));
    EXPECT_EQ(top()->nibName(), "WizardConfirmStep_2");
    typeInto(106, code);
    tap(107);
    answerAlert(qtTrId("AddressBookAnalysisPopup"), 1);
    throughTheEnd();
    ASSERT_TRUE(waitFor([] { return !InboxDownloadGuard::isRunning(); }));
    while (presenter.answer(0)) {
    }
    presenter.clear();

    // A message waits for her when the client starts again.
    ASSERT_TRUE(service.deliver("carla", "393335556666", "Welcome back, Elena"));
    restartClient();
    ASSERT_TRUE(waitFor([&] {
        for (const MessagePtr& message : MessageManager::messageList(MessageTypeReceived)) {
            if (message->content().startsWith("Welcome back, Elena")) {
                return true;
            }
        }
        return false;
    }));
    EXPECT_NE(dynamic_cast<UserConversationListContainer*>(top()), nullptr);
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::WizardStatus), "6");
    for (const QString& shown : presenter.shownMessages()) {
        EXPECT_FALSE(shown.contains(qtTrId("LoginFailed"))) << shown.toStdString();
        EXPECT_NE(shown, Response::alertStringFromResponseCode(35));
    }
    EXPECT_EQ(User::getInstance()->password(), code);
    // The restarted client's other start-up requests are answered before it goes.
    EXPECT_TRUE(TestSupport::settleUntilNoRequestIsOpen());
}
}  // namespace
