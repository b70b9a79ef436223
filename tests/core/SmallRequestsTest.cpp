// The credit, invitation, social-post, anti-spam and connection-test requests: what goes on
// the wire and which callback each reply reaches.
#include <QImage>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>

#include "managers/AccountManager.h"
#include "managers/AntiSpamManager.h"
#include "managers/CreditManager.h"
#include "managers/InviteManager.h"
#include "managers/NetworkManager.h"
#include "managers/SocialMessageManager.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/HeadlessAlertPresenter.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "support/ExpectedFields.h"
#include "support/FakeTransport.h"
#include "support/ModelSeed.h"
#include "support/SignedInUser.h"
#include "support/TestSupport.h"

namespace {
// These lead the expected list of a signed request, with the request's own fields appended by
// operator+. The name and password must match the SignedInUser built in SetUp.
const QList<ExpectedField> SignedBy = {{"e", "anna"}, {"d", "pw 1", true}};

// One object plays all five delegates and turns a callback into one line of text, so a single list
// comparison checks which callback ran, how often, in what order and with which arguments.
class Recorder : public QObject,
                 public CreditDelegate,
                 public InviteDelegate,
                 public SocialPostDelegate,
                 public AntiSpamDelegate,
                 public NetTestDelegate {
public:
    void creditValue(const QString& credit) override { note() << "creditValue " + credit; }
    // QString::arg writes a double in its short form, so 2.25 reads "moved, left 2.25" and a whole
    // 2 would read "2", not "2.00".
    void creditMoveSuccessWithRemaining(double remaining) override {
        note() << QString("moved, left %1").arg(remaining);
    }
    // Both numbers become strings first because arg(code, credit) would take the second number as
    // a field width. Code 110 with 0.5 left gives "move error 110, credit 0.5".
    void creditMoveError(int code, double credit) override {
        note() << QString("move error %1, credit %2")
                      .arg(QString::number(code), QString::number(credit));
    }
    void creditRequestFailed() override { note() << "creditRequestFailed"; }
    void inviteSuccess(const Response& response) override { note() << "inviteSuccess"; }
    // The codes gathered under the "s_" prefix are joined with commas: s_0=20&s_1=141 is recorded
    // as "inviteError 20,141".
    void inviteError(const Response& response) override {
        note() << "inviteError " + response.arrayForKey("s_").join(",");
    }
    void messageError(int code) override { note() << QString("messageError %1").arg(code); }
    void userMustConfigureServices() override { note() << "userMustConfigureServices"; }
    void socialMessageSent(const Response& response) override { note() << "socialMessageSent"; }
    // The pointer is null when the connection failed and there is no reply to hand over. It is
    // written as "nil" to keep that case apart from a refusal, which carries a code.
    void socialMessageErrorWithResponse(const Response* response) override {
        note() << (response ? QString("socialError %1").arg(response->intCode())
                            : QString("socialError nil"));
    }
    void antiSpamResponse(const Response& response) override {
        note() << QString("antiSpam %1").arg(response.intCode());
    }
    void antiSpamRequestFailed() override { note() << "antiSpamRequestFailed"; }
    void testSuccess() override { note() << "testSuccess"; }
    void testError() override { note() << "testError"; }

    // Where the calls go: the recorder's own list, or a journal that outlives it, so that a
    // call reaching a deleted recorder still leaves its trace (and the sanitizers see it).
    QStringList& note() { return journal != nullptr ? *journal : calls; }

    QStringList calls;
    // Borrowed, so the list must live longer than the recorder. While it is null the calls land in
    // the recorder's own list.
    QStringList* journal = nullptr;
};

class SmallRequestsTest : public ::testing::Test {
protected:
    // The transport belongs to the signed-in user; m_transport is a plain pointer into it and is
    // valid only until TearDown resets m_user.
    void SetUp() override {
        m_user = std::make_unique<SignedInUser>("anna", "pw 1", 11);
        m_transport = &m_user->transport();
        AlertPresenter::setCurrent(&m_presenter);
    }
    void TearDown() override {
        m_presenter.setAnswerAtOnce(0);
        // The body is empty because answer(0) does the work: it is repeated until it reports that
        // no alert was left to answer.
        while (m_presenter.answer(0)) {
        }
        // The presenter is a member of the fixture, so the global pointer to it has to be cleared
        // before the fixture is destroyed, or it would dangle.
        AlertPresenter::setCurrent(nullptr);
        m_user.reset();
    }

    // Refers to the newest post, so call it after a send and again after the next one. After a
    // call that sent nothing it would still show the request before it.
    const Request& last() const { return *m_transport->last().request; }

    // Returns void because ASSERT_TRUE leaves the function with a plain return. A failed insert
    // therefore ends this helper but not the test that called it. Passing 0 for credentials
    // describes a network that needs no login.
    static void addNetwork(int id, int position, int credentials, const QString& user,
                           const QString& password, int active = 1) {
        ASSERT_TRUE(ModelSeed::addSocialNetwork(id, position, credentials, user, password, active));
    }

    std::unique_ptr<SignedInUser> m_user;
    FakeTransport* m_transport = nullptr;
    HeadlessAlertPresenter m_presenter;
    Recorder m_recorder;
};

TEST_F(SmallRequestsTest, ATransferSendsTheAmountInHundredthsWhateverTheDecimals) {
    struct Case {
        const char* typed;
        const char* sent;  // nullptr: refused, nothing sent
    };
    // Missing decimals are filled up to two and the point is dropped: "10.5" becomes 1050 and
    // "007.05" becomes 705. A third decimal is refused, not rounded, and so are a sign, a comma,
    // an exponent and text without digits.
    const Case cases[] = {
        {"10", "1000"},    {"10.00", "1000"}, {"10.5", "1050"},    {"10.50", "1050"},
        {"0.50", "50"},    {"007.05", "705"}, {"10.505", nullptr}, {"-1", nullptr},
        {"1,50", nullptr}, {"", nullptr},     {".", nullptr},      {"1e3", nullptr},
    };
    const auto contact = MirvoContact::create("+393331234567");
    for (const Case& c : cases) {
        // Counted before the call, since an unchanged count is what proves that a refused amount
        // sent nothing.
        const int posts = m_transport->posts().size();
        const auto request = CreditManager::moveCreditForUser(*contact, c.typed, &m_recorder);
        if (!c.sent) {
            EXPECT_EQ(request, nullptr) << c.typed;
            EXPECT_EQ(m_transport->posts().size(), posts) << c.typed;
            continue;
        }
        // The contact was created with a leading plus, while the number on the wire is bare
        // digits.
        expectFields(
            last(), "k",
            SignedBy + QList<ExpectedField>{{"m", "1"}, {"s", c.sent}, {"p", "393331234567"}},
            c.typed);
    }
}

TEST_F(SmallRequestsTest, TheSmallRequestsCarryTheirFieldsInOrder) {
    const auto byNumber = MirvoContact::create("+393331234567");
    // This contact has both a number and a screen name. The cases below expect the name to win: a
    // "u" field is sent and no "p" field.
    const auto byName = MirvoContact::create("+393331234567", "bruno");
    const ContactPtr a = MirvoContact::create("+393330000001");
    const ContactPtr b = MirvoContact::create("+393330000002");
    const ContactPtr c = MirvoContact::create("+393330000003");
    NetworkManager tester;

    struct Case {
        const char* what;
        // Runs in the loop further down, not while the table is built. The lambdas capture by
        // reference, so the contacts and the tester have to be declared before the table and
        // outlive it.
        std::function<void()> send;
        QString action;
        QList<ExpectedField> fields;
        // False for the connection test alone, which is expected to carry neither user name nor
        // password.
        bool signedByUser = true;
    };
    // In the filter requests the "r" value runs against the argument: switching the filter on
    // sends "0" and switching it off sends "1".
    const QList<Case> cases = {
        {"credit", [&] { CreditManager::getCreditWithDelegate(&m_recorder); }, "j", {}},
        {"transfer to a screen name",
         [&] { CreditManager::moveCreditForUser(*byName, "2", &m_recorder); },
         "k",
         {{"m", "1"}, {"s", "200"}, {"u", "bruno"}}},
        {"invitation, one-letter name",
         [&] { InviteManager::sendInvite({a}, "A", &m_recorder); },
         "r",
         {{"t", "1"}, {"s[0][n]", "393330000001"}}},
        {"invitation, two-letter name, three contacts",
         [&] {
             // Contacts are numbered from 0 in list order, so a, b and c become s[0], s[1] and
             // s[2]. The two-letter name adds an "n" field, which the one-letter name in the case
             // above does not get.
             InviteManager::sendInvite({a, b, c}, "Al", &m_recorder);
         },
         "r",
         {{"t", "1"},
          {"n", "Al"},
          {"s[0][n]", "393330000001"},
          {"s[1][n]", "393330000002"},
          {"s[2][n]", "393330000003"}}},
        {"filter on for a number",
         [&] { AntiSpamManager::setAntiSpamForUser(*byNumber, true, &m_recorder); },
         "m",
         {{"n", "1"}, {"s[0][p]", "393331234567"}, {"s[0][r]", "0"}}},
        {"filter off for a screen name",
         [&] { AntiSpamManager::setAntiSpamForUser(*byName, false, &m_recorder); },
         "m",
         {{"n", "1"}, {"s[0][u]", "bruno"}, {"s[0][r]", "1"}}},
        {"connection test", [&] { tester.startNetworkTestWithView(&m_recorder); }, "a", {}, false},
    };
    for (const Case& k : cases) {
        k.send();
        // The user's fields are expected first and the request's own after them; for an unsigned
        // request an empty list takes their place.
        expectFields(last(), k.action,
                     (k.signedByUser ? SignedBy : QList<ExpectedField>{}) + k.fields, k.what);
        EXPECT_EQ(m_transport->last().url.toString(), RequestManager::mainEndpoint()) << k.what;
    }
    // An empty invitation list sends nothing and reports nothing.
    const int posts = m_transport->posts().size();
    EXPECT_EQ(InviteManager::sendInvite({}, "Anna", &m_recorder), nullptr);
    EXPECT_EQ(m_transport->posts().size(), posts);
    // This covers the sends in the loop as well: none of them has been answered yet, so sending by
    // itself must not have called the delegate.
    EXPECT_TRUE(m_recorder.calls.isEmpty());
}

TEST_F(SmallRequestsTest, ASocialPostGoesToTheActiveNetworksThatCanTakeIt) {
    // No network has been added yet, so the delegate is told to have the services configured and
    // nothing is posted.
    EXPECT_EQ(SocialMessageManager::sendSocialMessage("hi", {}, {}, &m_recorder), nullptr);
    EXPECT_EQ(m_recorder.calls, QStringList({"userMustConfigureServices"}));
    EXPECT_TRUE(m_transport->posts().isEmpty());

    // Each of the five networks stands for one rule. With 100 in the avoid list, 102 lacking a
    // password and 104 switched off, just 101 and 103 are left to receive the post.
    addNetwork(100, 1, 1, "tw-user", "tw-pw");  // in the avoid list
    addNetwork(101, 2, 0, "", "");              // needs no login
    addNetwork(102, 3, 1, "fb-user", "");       // a login without its password
    addNetwork(103, 4, 1, "gp-user", "gp-pw");
    addNetwork(104, 5, 1, "off-user", "off-pw", 0);  // not active

    struct Case {
        QString text;
        QString sent;
    };
    // Exactly one line break is taken off the end: "two\n\n" keeps one of its two, and the break
    // inside "a\nb" stays. A text that ends up empty is still sent.
    const Case texts[] = {{"\n", ""}, {"", ""}, {"two\n\n", "two\n"}, {"a\nb", "a\nb"}};
    for (const Case& c : texts) {
        ASSERT_NE(SocialMessageManager::sendSocialMessage(c.text, {}, {"100"}, &m_recorder),
                  nullptr);
        // The index counts the networks that were taken, not their position in the table, so 103
        // becomes s[1] although it is fourth. A network without a login still gets its "u" and "p"
        // fields, both empty.
        expectFields(last(), "s",
                     SignedBy + QList<ExpectedField>{{"t", c.sent},
                                                     {"s[0][i]", "101"},
                                                     {"s[0][u]", ""},
                                                     {"s[0][p]", "", true},
                                                     {"s[1][i]", "103"},
                                                     {"s[1][u]", "gp-user"},
                                                     {"s[1][p]", "gp-pw", true}});
    }

    QImage picture(4, 4, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled before it is encoded.
    picture.fill(Qt::red);
    // The avoid list now names the three networks that could otherwise take a post; 102 and 104
    // are unusable anyway.
    SocialMessageManager::sendSocialMessage("pic", picture, {"100", "101", "103"}, &m_recorder);
    const QList<Field>& fields = last().dynamicFields();
    // Two signature fields, the text and two fields for the picture make five, so there is no room
    // for an "s" entry. This is an ASSERT because the lines below index up to 4.
    ASSERT_EQ(fields.size(), 5);  // every network skipped, and the post still goes out
    EXPECT_EQ(fields[3].name(), "f");
    EXPECT_TRUE(fields[3].base64());
    // The value is decoded and loaded again instead of being compared with fixed bytes, so the
    // test asks for a readable picture and not for one particular encoding.
    EXPECT_FALSE(QImage::fromData(QByteArray::fromBase64(fields[3].value().toLatin1())).isNull());
    EXPECT_EQ(fields[4].name(), "T");
    EXPECT_EQ(fields[4].value(), "2");
}

TEST_F(SmallRequestsTest, EachReplyReachesItsCallback) {
    NetworkManager tester;
    const auto contact = MirvoContact::create("+393331234567");
    struct Case {
        std::function<void()> send;
        QByteArray reply;  // empty: the connection fails
        QStringList calls;
        int alerts = 0;
    };
    // Replies are form-encoded: in the first one "+" becomes a space and %2C a comma, and the text
    // in "t" is reported, not the number in "s". An empty "t" counts as no text. A refused
    // transfer without "s" reports a credit of 0. The connection test differs from the others in
    // that 21 is its success, while 20 is an error.
    const Case cases[] = {
        {[&] { CreditManager::getCreditWithDelegate(&m_recorder); },
         "r=20&s=3.5&t=Credito%3A+3%2C50+%E2%82%AC",
         {QString::fromUtf8("creditValue Credito: 3,50 €")}},
        // A refusal without words of its own brings its code's text.
        {[&] { CreditManager::getCreditWithDelegate(&m_recorder); },
         "r=63",
         {"creditValue " + Response::alertStringFromResponseCode(63)}},
        {[&] { CreditManager::getCreditWithDelegate(&m_recorder); },
         "r=74&t=",
         {"creditValue " + Response::alertStringFromResponseCode(74)}},
        {[&] { CreditManager::getCreditWithDelegate(&m_recorder); },
         "r=74&t=Not%20now",
         {"creditValue Not now"}},
        {[&] { CreditManager::getCreditWithDelegate(&m_recorder); },
         "",
         {"creditRequestFailed"},
         1},
        {[&] { CreditManager::moveCreditForUser(*contact, "1", &m_recorder); },
         "r=20&s=2.25",
         {"moved, left 2.25"}},
        {[&] { CreditManager::moveCreditForUser(*contact, "1", &m_recorder); },
         "r=110&s=0.5",
         {"move error 110, credit 0.5"}},
        {[&] { CreditManager::moveCreditForUser(*contact, "1", &m_recorder); },
         "r=111",
         {"move error 111, credit 0"}},
        {[&] { InviteManager::sendInvite({contact}, &m_recorder); }, "r=20", {"inviteSuccess"}},
        {[&] { InviteManager::sendInvite({contact}, &m_recorder); },
         "r=70&s_0=20&s_1=141",
         {"inviteError 20,141"}},
        {[&] { InviteManager::sendInvite({contact}, &m_recorder); }, "", {"messageError 0"}},
        {[&] { SocialMessageManager::sendSocialMessage("x", {}, {}, &m_recorder); },
         "r=20",
         {"socialMessageSent"}},
        {[&] { SocialMessageManager::sendSocialMessage("x", {}, {}, &m_recorder); },
         "r=70&s_i0=101&s_r0=150",
         {"socialError 70"}},
        {[&] { SocialMessageManager::sendSocialMessage("x", {}, {}, &m_recorder); },
         "",
         {"socialError nil"}},
        {[&] { AntiSpamManager::setAntiSpamForUser(*contact, true, &m_recorder); },
         "r=20",
         {"antiSpam 20"}},
        {[&] { AntiSpamManager::setAntiSpamForUser(*contact, true, &m_recorder); },
         "r=31",
         {"antiSpam 31"}},
        {[&] { AntiSpamManager::setAntiSpamForUser(*contact, true, &m_recorder); },
         "",
         {"antiSpamRequestFailed"},
         1},
        {[&] { tester.startNetworkTestWithView(&m_recorder); }, "r=21", {"testSuccess"}},
        {[&] { tester.startNetworkTestWithView(&m_recorder); }, "r=20", {"testError"}},
        {[&] { tester.startNetworkTestWithView(&m_recorder); }, "", {"testError"}},
    };
    // Without a usable network the social posts would end in userMustConfigureServices and there
    // would be no request to answer. This one needs no login.
    addNetwork(101, 1, 0, "", "");
    for (const Case& c : cases) {
        // The recorder and the presenter are shared by the cases, so both are emptied to compare
        // just what this case caused.
        m_recorder.calls.clear();
        m_presenter.clear();
        c.send();
        if (c.reply.isEmpty()) {
            m_transport->fail();
        } else {
            m_transport->answer(c.reply);
        }
        EXPECT_EQ(m_recorder.calls, c.calls) << c.reply.toStdString();
        // A failed credit or filter request also queues the network warning, once.
        ASSERT_EQ(m_presenter.shown().size(), c.alerts) << c.reply.toStdString();
        if (c.alerts) {
            // Code 0 stands for a failed connection here, and the warning shows the text belonging
            // to that code.
            EXPECT_EQ(m_presenter.shown().first().message,
                      Response::alertStringFromResponseCode(0));
            m_presenter.answer(0);
        }
    }
}

// Requests are answered by their place in the sending order: 0 is the credit, 1 the invitation, 2
// the connection test and 3 the probe's credit.
TEST_F(SmallRequestsTest, ADelegateGoneBeforeTheReplyHearsNothing) {
    QStringList journal;
    auto recorder = std::make_unique<Recorder>();
    recorder->journal = &journal;
    CreditManager::getCreditWithDelegate(recorder.get());
    InviteManager::sendInvite({MirvoContact::create("+393331234567")}, recorder.get());
    auto tester = std::make_unique<NetworkManager>();
    tester->startNetworkTestWithView(recorder.get());
    // A live probe beside them: its reply shows that the replies were delivered at all.
    Recorder probe;
    CreditManager::getCreditWithDelegate(&probe);
    // Deleted while its three requests are still unanswered; a callback made through a stale
    // pointer from here on would write to the journal.
    recorder.reset();
    m_transport->answer("r=20&t=x", 0);
    m_transport->answer("r=20", 1);
    tester.reset();  // the test's own manager gone as well
    // Code 21 would be reported as testSuccess, so an empty journal shows that the reply was
    // dropped and not merely ignored as an unknown code.
    m_transport->answer("r=21", 2);
    m_transport->answer("r=20&t=y", 3);
    EXPECT_TRUE(journal.isEmpty()) << journal.join(", ").toStdString();
    // The text "y" belongs to the probe's own reply; an "x" here would mean that the deleted
    // recorder's answer had been misdirected.
    EXPECT_EQ(probe.calls, QStringList({"creditValue y"}));
}
}  // namespace
