// The service-list update: the reply's field walk into the catalogue, the accounts and the
// settings, and what a refused or broken reply leaves alone.
#include <QLocale>
#include <QObject>

#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/InMemoryAddressBook.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/UserDefaults.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/ExpectedFields.h"
#include "support/FakeTransport.h"
#include "support/SignedInUser.h"
#include "support/TestSupport.h"

namespace {
// Writes each outcome down as text in arrival order, so a test can check both how many callbacks
// came and what each one said. An error keeps its code, as in "error 40".
class RecordingUpdateDelegate : public QObject, public ServicesUpdateDelegate {
public:
    void servicesUpdateSuccess() override { calls << "success"; }
    void servicesUpdateError(int code) override { calls << QString("error %1").arg(code); }
    QStringList calls;
};

// A successful reply with five own services (s_), three social networks (t_), two special numbers
// (ns_) and three prefixes (p_); the digit at the end of a name ties the fields of one record
// together. The order is part of the data: record 2 sends s_q2 before s_s2, while record 3 sends
// s_q3 after s_s3, and the expected optional letters differ accordingly. Some records leave fields
// out on purpose, such as ns_l1.
const QByteArray Catalogue =
    "r=20"
    "&s_s0=3&s_g0=Classic&s_t0=With+number&s_m0=160&s_c0=10&s_q0=0"
    "&s_s1=4&s_g1=Standard&s_m1=160&s_c1=5&s_o1=x&s_z1=y"
    "&s_q2=yes&s_s2=14&s_g2=Site+Q+first&s_m2=640"
    "&s_s3=11&s_q3=+-007&s_g3=Site+with+sender"
    "&s_s4=10&s_g4=Site+g&s_q4=no"
    "&t_s0=100&t_o0=1&t_g0=Twitter&t_m0=140&t_c0=1"
    "&t_s1=101&t_o1=2&t_g1=Blog&t_c1=0"
    "&t_s2=102&t_o2=3&t_g2=New+one&t_c2=1"
    "&ns_n0=4242&ns_l0=Weather&ns_t0=200&ns_n1=2288&ns_t1=201"
    "&p_0=320&p_1=333&p_2=347";

// Notes every call that arrives while a transaction is open: the real store waits in the
// event loop, where another handler's transaction would nest inside the open one.
class WatchingStore : public InMemoryCredentialStore {
public:
    // Like set and remove below, this notes the call first and then lets the in-memory store do
    // the real work, so the code under test sees ordinary answers.
    Answer get(const QString& key) override {
        note("get " + key);
        return InMemoryCredentialStore::get(key);
    }
    bool set(const QString& key, const QString& secret) override {
        note("set " + key);
        return InMemoryCredentialStore::set(key, secret);
    }
    bool remove(const QString& key) override {
        note("remove " + key);
        return InMemoryCredentialStore::remove(key);
    }
    QStringList insideTransaction;
    int calls = 0;

private:
    // Counts every call but lists only those made during a transaction. The count lets a test tell
    // "never called at the wrong moment" from "never called at all".
    void note(const QString& call) {
        ++calls;
        if (SQLite::inTransaction()) {
            insideTransaction << call;
        }
    }
};

class ServiceListUpdateTest : public ::testing::Test {
protected:
    // m_transport is borrowed from m_user, so it is of use only while m_user lives.
    void SetUp() override {
        m_user = std::make_unique<SignedInUser>("anna", "pw", 3);
        m_transport = &m_user->transport();
        SpecialNumbersManager::reset();
        m_book = std::make_shared<InMemoryAddressBook>();
        // The lambda holds its own copy of the shared pointer. Assigning another book to m_book
        // therefore changes nothing for the code under test until a new factory is set as well.
        AddressBook::setFactory([book = m_book] { return book; });
        UserDefaults::setValue("AppleLanguages", QStringList{"en"});
    }
    // The factory, the default locale and the user default are process-wide, so they are put back
    // here to keep one test's choices out of the next.
    void TearDown() override {
        AddressBook::setFactory({});
        QLocale::setDefault(QLocale::c());
        UserDefaults::remove("AppleLanguages");
        m_user.reset();
    }

    // Starts the update and then plays the server's part, as there is no request to answer before
    // that. An empty reply stands for a failed transfer, not for a response with an empty body.
    void update(const QByteArray& reply) {
        AccountManager::updateServiceListWithDelegate(&m_delegate);
        if (reply.isEmpty()) {
            m_transport->fail();
        } else {
            m_transport->answer(reply);
        }
    }
    static QString setting(const char* key) { return SettingsManager::readValueForKey(key); }
    // Gives "(none)" for an unknown id, so a missing service shows up as a failed comparison
    // instead of a null dereference.
    static QString optionalsOf(int id) {
        const ServicePtr service = AccountManager::serviceWithId(id);
        return service ? service->optionals() : QString("(none)");
    }

    std::unique_ptr<SignedInUser> m_user;
    FakeTransport* m_transport = nullptr;
    std::shared_ptr<InMemoryAddressBook> m_book;
    // Its calls pile up over all updates of one test, so tests clear the list or look at the last
    // entry.
    RecordingUpdateDelegate m_delegate;
};

// The request is left unanswered, because only what goes out matters here.
TEST_F(ServiceListUpdateTest, SendsTheSignedRequestToTheMainEndpoint) {
    AccountManager::updateServiceListWithDelegate(&m_delegate);
    expectFields(*m_transport->last().request, "o", {{"e", "anna"}, {"d", "pw", true}, {"f", "0"}});
    EXPECT_EQ(m_transport->last().url.toString(), RequestManager::mainEndpoint());
}

TEST_F(ServiceListUpdateTest, RebuildsTheCatalogueFromTheFieldsInOrder) {
    // An own-tier account that exists keeps its login and takes the new name.
    auto standard = std::make_shared<Account>();
    standard->setService(std::make_shared<Service>());
    // Id 4 is s_s1 in Catalogue, which is how the update finds this account again.
    standard->service()->setSId(4);
    standard->setName("old name");
    standard->setUsername("anna");
    standard->setPassword("tier pw");
    ASSERT_GE(AccountManager::saveAccount(standard), 0);

    update(Catalogue);
    EXPECT_EQ(m_delegate.calls, QStringList({"success"}));
    EXPECT_EQ(AccountManager::serviceList().size(), 5);

    struct Case {
        int id;
        const char* optionals;
    };
    // Letters are appended as the fields arrive. Ids 14 and 11 both have a true q and end with the
    // same set of letters, but 14 gets f before b and 11 gets b before f.
    const Case cases[] = {
        {3, "u&p"},       // q false
        {4, "u&p"},       // unknown letters ignored
        {14, "u&p&f&b"},  // q before s: the signature letter comes first
        {11, "u&p&b&f"},  // s before q, and "+-007" is true
        {10, "u&p&g"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(optionalsOf(c.id), c.optionals) << c.id;
    }
    const ServicePtr classic = AccountManager::serviceWithId(3);
    EXPECT_EQ(classic->name(), "Classic");
    // The store does not read the description back; the row holds it.
    const auto rows = SQLite::read("SELECT description FROM services WHERE id = 3");
    ASSERT_EQ(rows.size(), 1);
    // The reply writes a blank as +, so "With+number" is stored as "With number".
    EXPECT_EQ(rows.first().value("description"), "With number");
    EXPECT_EQ(classic->maxLength(), 160);
    EXPECT_EQ(classic->cost(), 10);

    const AccountPtr made = AccountManager::accountWithServiceId(3);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), "Classic");
    const AccountPtr renamed = AccountManager::accountWithServiceId(4);
    ASSERT_TRUE(renamed);
    // The same account id shows that the row was kept, not replaced by a new one; of the values
    // checked here, only the name comes from the reply.
    EXPECT_EQ(renamed->aId(), standard->aId());
    EXPECT_EQ(renamed->name(), "Standard");
    EXPECT_EQ(renamed->username(), "anna");
    EXPECT_EQ(renamed->password(), "tier pw");
    EXPECT_FALSE(AccountManager::accountWithServiceId(14));  // operator sites get no account

    // No field of Catalogue carries this number: the program writes it itself after a successful
    // update. ARefusedOrBrokenReplyChangesNothing relies on that by storing "100" and expecting it
    // to stay.
    EXPECT_EQ(setting(SettingsKeys::LastVersion), "2421");
    EXPECT_EQ(setting(SettingsKeys::PrefixList), "320,333,347");
    const auto special = SpecialNumbersManager::specialNumberInfo();
    ASSERT_TRUE(special);
    EXPECT_EQ(special->value("4242").value("label"), "Weather");
    // Record 1 has ns_n1 but no ns_l1, so the number is stored with an empty label.
    EXPECT_EQ(special->value("2288").value("label"), "");
}

// Networks 100 and 101 are saved with a login but no name before the update. The rebuild has to
// join the two sources: name, length and credentials from the reply, active flag and login from
// the saved rows.
TEST_F(ServiceListUpdateTest, CarriesTheUsersSocialLoginsOver) {
    for (int id : {100, 101}) {
        auto network = std::make_shared<SocialService>();
        network->setSId(id);
        network->setActive(1);
        network->setUsername(QString("user %1").arg(id));
        network->setPassword(QString("pw %1").arg(id));
        ASSERT_GE(AccountManager::saveSocialService(network), 0);
    }
    update(Catalogue);
    const QList<SocialServicePtr> networks = AccountManager::socialServiceList();
    ASSERT_EQ(networks.size(), 3);
    // Index k stands for id 100 + k, so the list has to come back as 100, 101, 102, which is also
    // the order of the t_o fields.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(networks[k]->active(), 1);
        EXPECT_EQ(networks[k]->username(), QString("user %1").arg(100 + k));
        EXPECT_EQ(networks[k]->password(), QString("pw %1").arg(100 + k));
    }
    EXPECT_EQ(networks[0]->name(), "Twitter");
    EXPECT_EQ(networks[0]->maxLength(), 140);
    EXPECT_EQ(networks[0]->credentials(), 1);
    // Network 102 was not saved beforehand, so it starts inactive and without a login.
    EXPECT_EQ(networks[2]->sId(), 102);
    EXPECT_EQ(networks[2]->active(), 0);
    EXPECT_EQ(networks[2]->username(), "");
    EXPECT_EQ(networks[2]->password(), "");
}

TEST_F(ServiceListUpdateTest, SetsTheSwitchesHostsAndTexts) {
    struct Case {
        QByteArray fields;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"&cb=1", SettingsKeys::AdvEnabled, "0"},
        {"&cb=2", SettingsKeys::AdvEnabled, "1"},
        {"&cb=0", SettingsKeys::AdvEnabled, "1"},
        {"&h=1", SettingsKeys::CanSendInvites, "1"},
        {"&h=0", SettingsKeys::CanSendInvites, "1"},  // 0 after an earlier 1 changes nothing
        {"&it=Vieni+su+Mirvo%21+%E2%82%AC", "InviteSMSText_en", "Vieni su Mirvo! \xE2\x82\xAC"},
        {"&it=Vieni%00+su%1B+Mirvo%0A%09ora", "InviteSMSText_en", "Vieni su Mirvo\n\tora"},
        {"&dr=10.0.0.7:8080", SettingsKeys::MirvoDefaultHost, "10.0.0.7:8080"},
        {"&dr=evil/x%3F&dm=a%40b", SettingsKeys::MirvoDefaultHost, "10.0.0.7:8080"},
        {"&dr=..", SettingsKeys::MirvoDefaultHost, "10.0.0.7:8080"},
        {"&dr=-", SettingsKeys::MirvoDefaultHost, "10.0.0.7:8080"},
        {"&dr=127.0.0.1%3A99999", SettingsKeys::MirvoDefaultHost, "10.0.0.7:8080"},
        {"&dr=evil.example%0A", SettingsKeys::MirvoDefaultHost, "10.0.0.7:8080"},
        {"&dm=opt.example", SettingsKeys::MirvoOptionsHost, "opt.example"},
    };
    for (const Case& c : cases) {
        update("r=20" + c.fields);
        // The expected texts are UTF-8 bytes: \xE2\x82\xAC is the euro sign that the reply sends
        // as %E2%82%AC.
        EXPECT_EQ(setting(c.key), QString::fromUtf8(c.expected)) << c.fields.toStdString();
    }
    // Both addresses are built from the last accepted hosts, with the port kept.
    EXPECT_EQ(RequestManager::mainEndpoint(), "https://10.0.0.7:8080/b.php");
    EXPECT_EQ(RequestManager::optionalEndpoint(), "https://opt.example/b.php");
}

TEST_F(ServiceListUpdateTest, SavesTheSenderNumberUnderTheLocalesName) {
    struct Case {
        const char* locale;
        const char* name;
    };
    // The language preference stays "en" for both rows, so the Italian name can only come from the
    // default locale.
    const Case cases[] = {{"it_IT", "Mirvo nuovo SMS"}, {"en_US", "New Mirvo SMS"}};
    for (const Case& c : cases) {
        // Each locale gets an empty book, otherwise the person saved by the first row would still
        // be there in the second and the count of one would fail. The factory has to be replaced
        // too, since the old one still returns the old book.
        m_book = std::make_shared<InMemoryAddressBook>();
        AddressBook::setFactory([book = m_book] { return book; });
        QLocale::setDefault(QLocale(c.locale));
        update("r=20&am_=393409999999");
        const QList<AddressBook::Person> people = m_book->allPeople();
        ASSERT_EQ(people.size(), 1) << c.locale;
        EXPECT_EQ(AddressBook::fullName(people.first()), c.name);
        ASSERT_EQ(people.first().phones.size(), 1);
        // The field holds bare digits; the plus sign is added when the number is saved.
        EXPECT_EQ(people.first().phones.first().value, "+393409999999");
    }
}

// Missing prefixes and missing services are treated differently: the known prefixes stay, while
// the service and network lists are replaced even by nothing. The number checked has 333 after
// +39, one of the kept prefixes.
TEST_F(ServiceListUpdateTest, AReplyWithoutPrefixesKeepsTheKnownOnes) {
    update(Catalogue);
    update("r=20&s_s0=4&s_g0=Standard");
    EXPECT_EQ(setting(SettingsKeys::PrefixList), "320,333,347");
    EXPECT_TRUE(MirvoContact::create("+393331234567")->hasValidPhoneNumber());
    // An empty service list is stored as it comes.
    update("r=20");
    EXPECT_TRUE(AccountManager::serviceList().isEmpty());
    EXPECT_TRUE(AccountManager::socialServiceList().isEmpty());
}

TEST_F(ServiceListUpdateTest, ARefusedOrBrokenReplyChangesNothing) {
    update(Catalogue);
    // A value no update writes, so that any rewrite of the version would be noticed.
    SettingsManager::writeValue("100", SettingsKeys::LastVersion);
    m_delegate.calls.clear();

    // The refused reply carries usable fields, to show that the result code alone keeps them from
    // being applied.
    update("r=40&s_s0=9&s_g0=Other&cb=1&p_0=999");
    update("");
    // A write that fails half-way (a trigger refuses one network) rolls the whole rebuild back.
    ASSERT_GE(SQLite::writeQuery("CREATE TRIGGER refuse BEFORE INSERT ON social_services"
                                 " WHEN NEW.id = 999 BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              0);
    update("r=20&s_s0=9&s_g0=Other&t_s0=999&cb=1&p_0=999");

    ASSERT_EQ(m_delegate.calls.size(), 3);
    EXPECT_EQ(m_delegate.calls[0], "error 40");
    EXPECT_EQ(m_delegate.calls[1], "error 0");
    EXPECT_TRUE(m_delegate.calls[2].startsWith("error -"));
    EXPECT_EQ(AccountManager::serviceList().size(), 5);
    EXPECT_FALSE(AccountManager::serviceWithId(9));
    EXPECT_FALSE(AccountManager::accountWithServiceId(9));
    EXPECT_EQ(AccountManager::socialServiceList().size(), 3);
    EXPECT_EQ(setting(SettingsKeys::PrefixList), "320,333,347");
    // cb=1 would have stored "0". Catalogue has no cb field, so the setting may be absent here,
    // and the check only rules out "0".
    EXPECT_NE(setting(SettingsKeys::AdvEnabled), "0");
    EXPECT_EQ(setting(SettingsKeys::LastVersion), "100");
}
TEST_F(ServiceListUpdateTest, TheCredentialStoreIsNeverCalledInsideTheRebuild) {
    update(Catalogue);
    const auto previous = CredentialStore::shared();
    auto store = std::make_shared<WatchingStore>();
    CredentialStore::setShared(store);
    // The new store starts empty, so the passwords are saved again to put secrets into it before
    // the rebuild under test.
    for (const SocialServicePtr& network : AccountManager::socialServiceList()) {
        network->setPassword("pw");
        AccountManager::saveSocialService(network);
    }
    update(Catalogue);
    // The shared store is process-wide. It is put back before the checks, and no ASSERT in between
    // can leave the test early.
    CredentialStore::setShared(previous);

    EXPECT_GT(store->calls, 0);
    EXPECT_TRUE(store->insideTransaction.isEmpty())
        << store->insideTransaction.join(", ").toStdString();
    EXPECT_EQ(m_delegate.calls.last(), "success");
    // The secret is still there after the rebuild, so the network's row was replaced without
    // losing its password.
    EXPECT_EQ(store->secrets().value("social/100"), "pw");
}

// Here the failure comes later than in the social network case: 7777 is accepted and then 6666 is
// refused. The services, the settings and the first number must all be undone, both in the tables
// and in what is held in memory.
TEST_F(ServiceListUpdateTest, AFailedSpecialNumberLeavesTheSettingsAndTheirCachesAsTheyWere) {
    update(Catalogue);
    const QString endpoint = RequestManager::mainEndpoint();
    ASSERT_GE(SQLite::writeQuery("CREATE TRIGGER refuse BEFORE INSERT ON special_numbers"
                                 " WHEN NEW.number = '6666' BEGIN SELECT RAISE(ABORT, 'no'); END"),
              0);
    update("r=20&s_s0=9&s_g0=Other&cb=1&dr=10.0.0.9&p_0=999&ns_n0=7777&ns_n1=6666");

    EXPECT_TRUE(m_delegate.calls.last().startsWith("error -"));
    EXPECT_FALSE(AccountManager::serviceWithId(9));
    EXPECT_EQ(AccountManager::serviceList().size(), 5);
    EXPECT_EQ(RequestManager::mainEndpoint(), endpoint);
    EXPECT_EQ(setting(SettingsKeys::PrefixList), "320,333,347");
    EXPECT_NE(setting(SettingsKeys::AdvEnabled), "0");
    EXPECT_FALSE(SpecialNumbersManager::isSpecialNumber("7777"));
    EXPECT_TRUE(SpecialNumbersManager::isSpecialNumber("4242"));
    // The cache and the table agree.
    SettingsManager::resetCache();
    EXPECT_NE(setting(SettingsKeys::AdvEnabled), "0");
    EXPECT_NE(setting(SettingsKeys::MirvoDefaultHost), "10.0.0.9");
}
}  // namespace
