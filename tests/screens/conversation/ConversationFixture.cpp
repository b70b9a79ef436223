/*
 * Builds the world a conversation test runs in and takes it down again. SetUp empties the store
 * and the application's shared state, then puts a navigation stack on a phone window; open()
 * pushes a conversation whose scheduler, sender and downloader are replaced. Sends and downloads
 * then land in the fixture's fields, and the test answers them through the delegates kept there.
 * Nothing moves by itself: queued steps need the scheduler, and events and animations need
 * settle(). TearDown resets the shared state so that the next test does not inherit it.
 */
#include "ConversationFixture.h"

#include <QTest>
#include <QTimeZone>

#include "managers/AccountManager.h"
#include "managers/AlertQueue.h"
#include "managers/DraftHolder.h"
#include "managers/MirvoInManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/SoundPlayer.h"
#include "platform/UrlOpener.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TextView.h"
#include "platform/ui/ViewController.h"
#include "screens/composer/MessageComposer.h"
#include "screens/conversation/MessageBalloon.h"
#include "screens/conversation/UserConversation.h"
#include "screens/conversation/UserMessage.h"
#include "screens/conversation/UserMessageList.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "storage/DateText.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"
#include "support/ManualStepScheduler.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

void ConversationFixture::SetUp() {
    TestSupport::freshDatabase();
    SpecialNumbersManager::reset();
    MirvoContact::resetClassState();
    // The list has to be in the settings before initPrefixList runs, and the contact's number
    // starts with this prefix after its country code.
    SettingsManager::writeValue("333", "prefix_list");
    MirvoContact::initPrefixList();
    DraftHolder::setDraftMessage(nullptr);
    RequestManager::reset();
    User::resetInstance();
    User::getInstance()->setUsername("anna");
    User::getInstance()->setPassword("pw");
    MirvoInManager::resetMirvoInAccount();
    AlertQueue::standardAlertQueue()->reset();
    // The screens this one pushes, as the application has them (a test may have put in fakes).
    ScreenFactory::registerScreen("MessageComposer",
                                  [](const QString& nib) { return new MessageComposer(nib); });
    AlertPresenter::setCurrent(&presenter);
    Animator::setInstant(true);
    SoundPlayer::setSink([](const QString&) {});
    account = addAccount("Mine");
    root = new ViewController;
    navigation = new NavigationController(root);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    contact = MirvoContact::create("+" + QString(kNumber), "Bea");
}

void ConversationFixture::TearDown() {
    // Has to come while the presenter is still the current one; further down it is taken away.
    drainAlerts(0);
    presenter.setAnswerAtOnce(std::nullopt);
    AlertQueue::standardAlertQueue()->reset();
    AlertPresenter::setCurrent(nullptr);
    Animator::finishAll();
    Animator::setInstant(false);
    SoundPlayer::setSink({});
    UrlOpener::setSink({});
    MirvoInManager::resetMirvoInAccount();
    User::resetInstance();
    DraftHolder::setDraftMessage(nullptr);
    SpecialNumbersManager::reset();
    MirvoContact::resetClassState();
}

AccountPtr ConversationFixture::addAccount(const QString& name, int serviceId,
                                           const QString& signature) {
    auto made = std::make_shared<Account>();
    made->setName(name);
    made->setUsername("anna");
    made->setService(AccountManager::serviceWithId(serviceId));
    // The count is read before the account is saved, so only an account added to an empty store
    // becomes the default.
    made->setDefaultAccount(AccountManager::accountCount() == 0);
    made->setSignature(signature);
    EXPECT_GE(AccountManager::saveAccount(made), 0);
    MirvoInManager::resetMirvoInAccount();
    // Reads the account back from the store instead of returning the object built above. If saving
    // left that object without an id, the last account in the list is taken as the new one.
    return AccountManager::accountWithId(
        made->aId() > 0 ? made->aId() : AccountManager::accountList().last()->aId());
}

QDateTime ConversationFixture::start() const {
    // A fixed moment in UTC, so dates and date rows do not depend on the day or the time zone of
    // the machine.
    return QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
}

void ConversationFixture::seed(int count, const QDateTime& from, int stepSeconds) {
    const QDateTime first = from.isValid() ? from : start();
    SQLite::transaction([&] {
        for (int i = 0; i < count; ++i) {
            // Even indices are received (1) and odd ones sent (2): seed(3) gives received, sent,
            // received.
            const int type = i % 2 == 0 ? 1 : 2;
            SQLite::writeQuery(
                "INSERT INTO messages (content, date, account_id, type, read) "
                "VALUES (?1, ?2, ?3, ?4, 1)",
                {QString("Message %1").arg(i + 1),
                 DateText::format(first.addSecs(qint64(i) * stepSeconds)), account->aId(), type});
            // The highest id belongs to the row just inserted, as nothing else writes in between.
            // The contact row needs it to tie the message to the contact.
            const int id =
                SQLite::read("SELECT max(id) AS n FROM messages").first().value("n").toInt();
            SQLite::writeQuery(
                "INSERT INTO contacts (message_id, screen_name, phone_number) VALUES (?1, ?2, ?3)",
                {id, QString("Bea"), QString(kNumber)});
        }
        return true;
    });
}

void ConversationFixture::open(const ContactPtr& who) {
    if (who) {
        // The contact given stays for later calls, so a following open() without one shows the
        // same contact again.
        contact = who;
    }
    conversation = make ? make() : new UserConversation;
    conversation->setUser(contact);
    auto steps = std::make_unique<ManualStepScheduler>();
    // The screen takes ownership of the scheduler. This plain pointer is good only as long as that
    // screen keeps it, and each open() replaces it.
    scheduler = steps.get();
    conversation->setScheduler(std::move(steps));
    // Set before the push, so that nothing the screen does while appearing can reach the network.
    // The empty request returned means that no real one is under way.
    conversation->setSender([this](const MessagePtr& message, MessageSendingDelegate* delegate) {
        sent.append(message);
        sendDelegate = delegate;
        return std::shared_ptr<Request>();
    });
    conversation->setDownloader([this](InboxDownloadDelegate* delegate) {
        ++downloads;
        inboxDelegate = delegate;
        return std::shared_ptr<Request>();
    });
    navigation->pushViewController(conversation, true);
    settle();
    conversation->addMsgList(new UserMessageList(contact));
    conversation->initMessageList();
    settle();
}

void ConversationFixture::settle() {
    Animator::finishAll();
    TestSupport::settle();
    // Handling the events can start new animations, so they are finished a second time.
    Animator::finishAll();
}

QStringList ConversationFixture::drainAlerts(int button) {
    QStringList shown;
    // Answering one alert may bring up the next, so the top is asked for again each time. The
    // limit of 20 ends the loop if an alert keeps coming back.
    for (int guard = 0; guard < 20 && presenter.top(); ++guard) {
        shown.append(presenter.shown().last().message);
        presenter.answer(button);
        TestSupport::settle();
    }
    return shown;
}

QStringList ConversationFixture::balloonTexts() const {
    QStringList texts;
    if (conversation && conversation->msgList()) {
        for (const UserMessage* row : conversation->msgList()->balloonList()) {
            texts.append(row->balloon()->text());
        }
    }
    return texts;
}

void ConversationFixture::typeText(const QString& text) {
    conversation->textView()->setFocus();
    // Sends real key events, unlike setText, so the screen reacts as it does to a user typing.
    QTest::keyClicks(conversation->textView(), text);
    settle();
}
