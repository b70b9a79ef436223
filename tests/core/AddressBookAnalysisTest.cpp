/*
 * Checks the analysis that sends the address book's numbers to the server and stores the operator
 * and membership flag returned for them. A test fills an in-memory book, starts the analysis
 * through ContactManager, inspects the request caught by a fake transport and then plays the reply
 * itself. The outcome is read from a recording delegate and from the database. The reply carries
 * no numbers, so its entries are matched to the sent ones by order alone.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "managers/ContactManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/User.h"
#include "platform/InMemoryAddressBook.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "storage/SQLite.h"
#include "support/FakeTransport.h"
#include "support/TestSupport.h"

namespace {
// Keeps what the analysis reported so that a test can check it after the reply. The count starts
// at -1 to tell "never called" from a success with no members, and errors are gathered in the
// order they came.
class RecordingAnalysisDelegate : public QObject, public AddressBookAnalysisDelegate {
public:
    void addressBookAnalized(int count, const QString& text) override {
        members = count;
        names = text;
        ++successes;
    }
    void abAnalysisError(int code) override { errors << code; }
    int successes = 0;
    int members = -1;
    QString names;
    QList<int> errors;
};

class AddressBookAnalysisTest : public ::testing::Test {
protected:
    // The user's name and password are set because the request opens with them. The factory hands
    // out the same book on each call, so people added later in a test are seen by the analysis.
    void SetUp() override {
        TestSupport::freshDatabase();
        SpecialNumbersManager::reset();
        MirvoContact::resetClassState();
        MirvoContact::initPrefixList();
        RequestManager::reset();
        User::resetInstance();
        User::getInstance()->setUsername("anna");
        User::getInstance()->setPassword("pw");
        m_book = std::make_shared<InMemoryAddressBook>();
        AddressBook::setFactory([book = m_book] { return book; });
        m_transport = FakeTransport::install();
    }
    void TearDown() override {
        FakeTransport::uninstall();
        AddressBook::setFactory({});
        User::resetInstance();
        MirvoContact::resetClassState();
    }

    QStringList fieldNames() const {
        QStringList names;
        for (const Field& field : m_transport->last().request->dynamicFields()) {
            names << field.name();
        }
        return names;
    }
    // An empty result means that nothing is stored for the number, which the failure tests rely
    // on.
    static SQLite::Rows provider(const QString& number) {
        return SQLite::read(
            "SELECT provider_id, has_mirvo FROM contact_provider WHERE "
            "phone_number = ?1",
            {number});
    }

    std::shared_ptr<InMemoryAddressBook> m_book;
    std::shared_ptr<FakeTransport> m_transport;
    RecordingAnalysisDelegate m_delegate;
};
}  // namespace

TEST_F(AddressBookAnalysisTest, OnlyValidNumbersAreSentUnderTheirValueIndex) {
    // The home number "12" is not valid and is not sent, but it still uses up index 0. The two
    // valid numbers therefore go out as n[1] and n[2].
    const int first =
        m_book->addPerson("Anna", "Rossi", {{"home", "12"}, {"mobile", "333 123 4567"}});
    m_book->addPerson("Bea", QString(), {{"mobile", "+41 79 123 45 67"}});
    ContactManager::analyzeAddressBook(&m_delegate);

    ASSERT_EQ(m_transport->posts().size(), 1);
    const Request& request = *m_transport->last().request;
    EXPECT_EQ(request.action().value(), "n");
    // The second person has no last name, so n[2][s] is left out rather than sent empty. That puts
    // n[2][p] at position 5 in the list.
    EXPECT_EQ(fieldNames(),
              QStringList({"e", "d", "n[1][p]", "n[1][n]", "n[1][s]", "n[2][p]", "n[2][n]"}));
    const QList<Field>& fields = request.dynamicFields();
    EXPECT_EQ(fields[0].value(), "anna");
    EXPECT_TRUE(fields[1].encrypted());
    EXPECT_EQ(fields[2].value(), "393331234567");
    EXPECT_EQ(fields[5].value(), "41791234567");
    // This is "n[0]" as it looks once encoded in the body.
    EXPECT_FALSE(m_transport->body().contains("n%5B0%5D"));

    // The first entries belong to the first valid number.
    m_transport->answer("r=20&s_=1&o_=5&s_=0&o_=3");
    // The flags are 1 and 0, so one member is counted, and each name in the text is preceded by a
    // line break. The operators 5 and 3 are stored for both numbers, member or not.
    EXPECT_EQ(m_delegate.members, 1);
    EXPECT_EQ(m_delegate.names, "\nAnna Rossi");
    ASSERT_EQ(provider("393331234567").size(), 1);
    EXPECT_EQ(provider("393331234567").first().value("provider_id"), "5");
    EXPECT_EQ(provider("393331234567").first().value("has_mirvo"), "1");
    EXPECT_EQ(provider("41791234567").first().value("provider_id"), "3");
    const SQLite::Rows record =
        SQLite::read("SELECT record_id FROM contact_abrecords WHERE phone_number = '393331234567'");
    ASSERT_EQ(record.size(), 1);
    EXPECT_EQ(record.first().value("record_id").toInt(), first);
}

TEST_F(AddressBookAnalysisTest, ShortReplyListsKeepWhatIsStored) {
    m_book->addPerson("A", QString(), {{"mobile", "3331000001"}});
    m_book->addPerson("B", QString(), {{"mobile", "3331000002"}});
    m_book->addPerson("C", QString(), {{"mobile", "3331000003"}});
    m_book->addPerson("D", QString(), {{"mobile", "3331000004"}});
    // The stored values are chosen to differ from the reply and from the fallback operator 1, so a
    // kept 7 or 9 cannot be mistaken for a new one.
    SQLite::writeQuery("INSERT INTO contact_provider VALUES ('393331000002', 7, 0)");
    SQLite::writeQuery("INSERT INTO contact_provider VALUES ('393331000004', 9, 1)");
    ContactManager::analyzeAddressBook(&m_delegate);
    // Three flags, one operator: the second keeps its stored operator, the third gets 1, the
    // fourth has no flag and is neither stored nor counted.
    m_transport->answer("r=20&s_=1&s_=1&s_=0&o_=4");

    EXPECT_EQ(m_delegate.members, 2);
    EXPECT_EQ(m_delegate.names, "\nA\nB");
    EXPECT_EQ(provider("393331000001").first().value("provider_id"), "4");
    EXPECT_EQ(provider("393331000002").first().value("provider_id"), "7");
    // The flag goes from 0 to 1 although the operator beside it stays 7: the two are updated
    // independently.
    EXPECT_EQ(provider("393331000002").first().value("has_mirvo"), "1");
    EXPECT_EQ(provider("393331000003").first().value("provider_id"), "1");
    EXPECT_EQ(provider("393331000003").first().value("has_mirvo"), "0");
    EXPECT_EQ(provider("393331000004").first().value("provider_id"), "9");
    EXPECT_EQ(provider("393331000004").first().value("has_mirvo"), "1");
}

TEST_F(AddressBookAnalysisTest, FailuresStoreNothingAndReportTheirCode) {
    m_book->addPerson("A", QString(), {{"mobile", "3331000001"}});
    ContactManager::analyzeAddressBook(&m_delegate);
    // The lists in this reply are well formed, but with a result other than 20 they must be
    // ignored.
    m_transport->answer("r=31&s_=1&o_=2");
    ContactManager::analyzeAddressBook(&m_delegate);
    // A request that gets no reply is reported as 0, since there is no result code to pass on.
    m_transport->fail();
    EXPECT_EQ(m_delegate.errors, QList<int>({31, 0}));
    EXPECT_EQ(m_delegate.successes, 0);
    EXPECT_TRUE(provider("393331000001").isEmpty());

    // A reply of 20 whose rows cannot be stored is a failure too, not an analysis done.
    m_book->addPerson("B", QString(), {{"mobile", "3331000002"}});
    // The trigger refuses the second number alone, so storing the first one would succeed by
    // itself. That it is absent afterwards shows that the rows are stored all together or not at
    // all.
    ASSERT_GE(SQLite::writeQuery("CREATE TRIGGER refuse BEFORE INSERT ON contact_provider WHEN "
                                 "NEW.phone_number = '393331000002' BEGIN SELECT RAISE(ABORT, "
                                 "'no'); END"),
              0);
    ContactManager::analyzeAddressBook(&m_delegate);
    m_transport->answer("r=20&s_=1&s_=1&o_=2&o_=2");
    EXPECT_EQ(m_delegate.errors, QList<int>({31, 0, SQLite::StepError}));
    EXPECT_EQ(m_delegate.successes, 0);
    EXPECT_TRUE(provider("393331000001").isEmpty());
}

TEST_F(AddressBookAnalysisTest, ALargeBookGoesInOneRequest) {
    for (int i = 0; i < 10000; ++i) {
        // Padding to seven digits gives distinct numbers of equal length: 42 becomes 3330000042.
        m_book->addPerson(QString("P%1").arg(i), QString(),
                          {{"mobile", QString("333%1").arg(i, 7, 10, QLatin1Char('0'))}});
    }
    ContactManager::analyzeAddressBook(&m_delegate);
    ASSERT_EQ(m_transport->posts().size(), 1);
    // Two fields hold the login, and each person adds a number and a first name, having no last
    // name: 20002 in all.
    EXPECT_EQ(m_transport->last().request->dynamicFields().size(), 2 + 2 * 10000);
    QByteArray reply = "r=20";
    for (int i = 0; i < 10000; ++i) {
        // Even positions are flagged as members, which makes 5000 of 10000, while a row is stored
        // for every number.
        reply += i % 2 ? "&s_=0&o_=2" : "&s_=1&o_=3";
    }
    m_transport->answer(reply);
    EXPECT_EQ(m_delegate.members, 5000);
    EXPECT_EQ(SQLite::read("SELECT count(*) AS n FROM contact_provider").first().value("n"),
              "10000");
}
