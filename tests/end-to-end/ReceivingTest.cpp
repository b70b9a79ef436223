// Messages that another user of the local service sends reach a signed-up user's store, and the
// address-book analysis finds the service's users.
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include "managers/ContactManager.h"
#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "managers/SpecialNumbersManager.h"
#include "managers/UserRequest.h"
#include "model/User.h"
#include "platform/Badge.h"
#include "platform/InMemoryAddressBook.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/ContactState.h"
#include "support/LocalService.h"
#include "support/RecordingResponseDelegate.h"
#include "support/ServiceExchangeTest.h"
#include "support/TestSupport.h"
#include "support/UserSignUp.h"

namespace {
constexpr int ReplyWaitMs = 15000;

// Notes the outcome of an analysis. Both callbacks set done, so a wait ends on an error too, and
// the -1 left in the other number shows which of them was not called.
class RecordingAnalysis : public QObject, public AddressBookAnalysisDelegate {
public:
    void addressBookAnalized(int count, const QString& text) override {
        members = count;
        names = text;
        done = true;
    }
    void abAnalysisError(int code) override {
        error = code;
        done = true;
    }
    bool done = false;
    int members = -1;
    int error = -1;
    QString names;
};

// Signs up bruno through the real sign-up and login, with an address book in memory that each test
// fills itself. Contacts, the receiving account and the badge are shared by the whole process, so
// they are reset before the sign-up.
class ReceivingTest : public ServiceExchangeTest {
protected:
    void SetUp() override {
        ServiceExchangeTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The same book is shared with the contact code, so people a test adds later are found
        // without another reset.
        m_book = std::make_shared<InMemoryAddressBook>();
        ContactState::reset(m_book);
        MirvoInManager::resetMirvoInAccount();
        Badge::setNumber(0);
        QString failure;
        // Typed with a plus and spaces; the tests later reach the same number as 393339999999.
        ASSERT_TRUE(UserSignUp::signUpAndLogIn(m_service, "bruno", "+39 333 9999999",
                                               "bruno@example.com", &failure))
            << failure.toStdString() << m_service.log().toStdString();
    }
    void TearDown() override {
        ContactState::clear();
        // The account is remembered outside the database, so it is dropped here as well, or the
        // next test could meet bruno's.
        MirvoInManager::resetMirvoInAccount();
        ServiceExchangeTest::TearDown();
    }

    // One inbox download from the stored markers, read and stored as the inbox screens do.
    MirvoInManager::Inbox download() {
        auto request = UserRequest::create(RequestAction::InboxDownload);
        request->addField(Field("n", "0"));
        const QString marker = SettingsManager::readValueForKey(SettingsKeys::LastMirvoInDownload);
        const QString twitter = SettingsManager::readValueForKey(SettingsKeys::LastTwitterId);
        // A marker that was never stored is sent as "0", which asks for the inbox from the start.
        request->addField(Field("o", marker.isNull() ? "0" : marker));
        request->addField(Field("os", twitter.isNull() ? "0" : twitter));
        // The delegate is a local, so the function has to wait for its report before it returns.
        RecordingResponseDelegate delegate;
        request->setResponseDelegate(&delegate);
        RequestManager::sendRequest(request);
        EXPECT_TRUE(QTest::qWaitFor([&] { return delegate.reports() > 0; }, ReplyWaitMs));
        EXPECT_EQ(delegate.last.intCode(), 20) << m_service.log().toStdString();
        MirvoInManager::Inbox inbox = MirvoInManager::messageListFromResponse(delegate.last);
        // Together with the parsing above this stores the messages and moves the markers on, which
        // is why a second download brings nothing.
        EXPECT_TRUE(MirvoInManager::saveInbox(inbox));
        return inbox;
    }

    std::shared_ptr<InMemoryAddressBook> m_book;
};
}  // namespace

TEST_F(ReceivingTest, AnotherUsersMessagesAreDownloadedOnceAndCounted) {
    // The receiving account of bruno on service 4 has to exist before the first messages are
    // stored.
    SQLite::writeQuery(
        "INSERT INTO accounts (id, name, username, service_id) "
        "VALUES (1, 'Mirvo Standard SMS', 'bruno', 4)");
    ASSERT_TRUE(m_service.addUser("carla", "her password", "393331112222"));
    // Written without the country code, while the service knows carla as 393331112222; the name is
    // found only if both come to the same form.
    m_book->addPerson("Carla", "Verdi", {{"mobile", "333 111 2222"}});

    // The activation code went to the phone, never to the service inbox: it is the password.
    MirvoInManager::Inbox inbox = download();
    EXPECT_TRUE(inbox.messages.isEmpty());
    EXPECT_EQ(Badge::number(), 0);

    ASSERT_TRUE(m_service.deliver("carla", "393339999999", "Ciao Bruno, tutto bene?"));
    // The same receiver with a plus in front, and a text whose percent sign, ampersand and
    // accented letter would be damaged by a mistake in the form encoding.
    ASSERT_TRUE(m_service.deliver("carla", "+393339999999", "50% & più"));
    inbox = download();
    ASSERT_EQ(inbox.messages.size(), 2);
    EXPECT_EQ(Badge::number(), 2);
    const auto carla = MirvoContact::create("+393331112222");
    const QList<MessagePtr> conversation = MessageManager::messageListForUser(carla);
    // Both messages belong to one conversation and are listed in the order in which they were
    // sent.
    ASSERT_EQ(conversation.size(), 2);
    EXPECT_EQ(conversation[0]->content(), "Ciao Bruno, tutto bene?");
    EXPECT_EQ(conversation[1]->content(), QString::fromUtf8("50% & più"));
    // Collects every contact with this number, so a second entry for carla would show up in the
    // comparison.
    QStringList names;
    for (const MirvoContactPtr& contact : MessageManager::allContactList()) {
        if (contact->formattedPhoneNumber() == "393331112222") {
            names << contact->screenName();
        }
    }
    EXPECT_EQ(names, QStringList({"Carla Verdi"}));
    // The sender is known as a user of the service from now on.
    EXPECT_EQ(ContactManager::mirvoContactList().size(), 1);

    // Nothing new the second time.
    inbox = download();
    EXPECT_TRUE(inbox.messages.isEmpty());
    // Saving an empty inbox leaves the unread count of 2 as it was.
    EXPECT_EQ(Badge::number(), 2);
    MessageManager::markAsReadMessagesForUser("393331112222");
    EXPECT_EQ(Badge::number(), 0);
    // Marking as read takes the badge from 2 to 0 but keeps both rows.
    EXPECT_EQ(SQLite::read("SELECT count(*) AS n FROM messages").first().value("n"), "2");
}

TEST_F(ReceivingTest, TheAnalysisFindsTheServicesUsersInTheBook) {
    ASSERT_TRUE(m_service.addUser("carla", "her password", "393331112222"));
    // The book holds three numbers, yet two rows are expected below: the short number 12 is left
    // out of the analysis.
    m_book->addPerson("Carla", "Verdi", {{"mobile", "+39 333 111 2222"}, {"home", "12"}});
    m_book->addPerson("Dario", QString(), {{"mobile", "3471234567"}});
    RecordingAnalysis analysis;
    ContactManager::analyzeAddressBook(&analysis);
    ASSERT_TRUE(QTest::qWaitFor([&] { return analysis.done; }, ReplyWaitMs))
        << m_service.log().toStdString();
    EXPECT_EQ(analysis.members, 1);
    // A line break stands in front of the name, even though it is the only one.
    EXPECT_EQ(analysis.names, "\nCarla Verdi");
    const SQLite::Rows rows = SQLite::read(
        "SELECT phone_number, provider_id, has_mirvo FROM contact_provider ORDER BY phone_number");
    ASSERT_EQ(rows.size(), 2);
    // Carla's row comes first, so Dario's number was not stored as typed: 3471234567 would sort
    // before 393331112222.
    EXPECT_EQ(rows[0].value("phone_number"), "393331112222");
    EXPECT_EQ(rows[0].value("has_mirvo"), "1");
    // Dario is not on the service but keeps a row, so his number counts as looked up and not as
    // unknown.
    EXPECT_EQ(rows[1].value("has_mirvo"), "0");
    EXPECT_EQ(rows[1].value("provider_id"), "3");
}
