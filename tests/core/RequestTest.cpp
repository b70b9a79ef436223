/*
 * Follows a request from its construction to the report its delegate gets. The first tests look at
 * the outgoing side: the order of the fields, the encoding, the counter, the language and the log
 * line. The later ones play the connection's part by calling didReceiveResponse, didReceiveData
 * and connectionDidFinishLoading in that order, or let the fake transport answer or fail. A
 * recording delegate then shows whether a success, an error or nothing was reported. The counter,
 * the language and the random source are static, so the fixture sets or restores them around each
 * test.
 */
#include <gtest/gtest.h>

#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "support/FakeTransport.h"
#include "support/RecordingResponseDelegate.h"
#include "support/TestSupport.h"

namespace {
class RequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Puts the counter back to its start, since the expected bodies contain exact values of i.
        RequestManager::reset();
        Request::setAppLang("it");
        m_transport = FakeTransport::install();
    }
    void TearDown() override {
        FakeTransport::uninstall();
        // An empty source takes away one a test may have set, so that it does not reach the next
        // test.
        Request::setRandomSource({});
    }

    // Builds an inbox download with its fields in the order the body is expected to have. The
    // password is scrambled before it goes into the field, and the true flag marks it as already
    // being in wire form.
    std::shared_ptr<Request> inboxRequest() {
        auto request = std::make_shared<Request>();
        request->setAction(RequestAction::InboxDownload);
        request->addField(Field("e", "mario"));
        request->addField(Field("d", Request::mirvoEncrypt("secret"), true));
        request->addField(Field("n", "0"));
        request->addField(Field("o", "0"));
        request->addField(Field("os", "0"));
        return request;
    }

    std::shared_ptr<FakeTransport> m_transport;
};

TEST_F(RequestTest, InboxBodyHasTheFixedFieldsFirstAndTheLogLeavesTheScrambledValueOut) {
    // Six requests go out first, so that the one under test gets number 7.
    for (int i = 1; i < 7; ++i) {
        RequestManager::sendRequest(std::make_shared<Request>());
    }
    auto request = inboxRequest();
    // Taken from the request itself, since scrambling the same text again need not give the same
    // result.
    const QString scrambled = request->dynamicFields().at(1).value();
    // Starts after the six earlier requests, so exactly one line is expected below.
    LogCapture log;
    RequestManager::sendRequest(request);

    EXPECT_EQ(m_transport->body(),
              "i=7&c=16&v=2421&l=1&a=l&e=mario&d=" + scrambled + "&n=0&o=0&os=0");
    EXPECT_EQ(m_transport->last().url.toString(), RequestManager::mainEndpoint());
    ASSERT_EQ(log.lines().size(), 1);
    // The log keeps the name of the scrambled field but leaves its value empty, as in "&d=&n=0",
    // while the body sent carries the value in full.
    EXPECT_EQ(log.lines().first(), "Request to server (" + RequestManager::mainEndpoint() +
                                       "): i=7&c=16&v=2421&l=1&a=l&e=mario&d=&n=0&o=0&os=0");
    EXPECT_FALSE(log.contains(scrambled));
}

TEST_F(RequestTest, ValuesAreEncodedByteByByte) {
    // Encoding works on UTF-8 bytes, so "é" becomes two escapes, "€" three and "😀" four. Letters,
    // digits, "-", "." and "_" stay as they are. The tilde is escaped here, although many other
    // encoders leave it alone. A null string gives an empty value.
    struct Case {
        QString value;
        QString wire;
    } cases[] = {
        {" ", "%20"},
        {"+", "%2B"},
        {"/", "%2F"},
        {"é", "%C3%A9"},
        {"~", "%7E"},
        {"Az09-._", "Az09-._"},
        {"s[0]&x=1", "s%5B0%5D%26x%3D1"},
        {"€", "%E2%82%AC"},
        {"😀", "%F0%9F%98%80"},
        {QString(), ""},
    };
    for (const Case& c : cases) {
        Request request;
        request.addField(Field("s[0][u]", c.value));
        // The name s[0][u] must appear unescaped: encoding applies to values, and the brackets in
        // a field name go out as they are.
        EXPECT_TRUE(request.postString().endsWith("&s[0][u]=" + c.wire))
            << request.postString().toStdString();
        EXPECT_EQ(Request::urlEncodedText(c.value), c.wire);
    }
    // A scrambled value is already in wire form and goes out as it is.
    Request request;
    // Encoding it again would turn "%7F+" into "%257F%2B", and the receiver would read a different
    // value.
    request.addField(Field("p", "%7F+", true));
    EXPECT_TRUE(request.postString().endsWith("&p=%7F+"));
}

TEST_F(RequestTest, SingleBytesAndHexDigits) {
    // Only the low byte counts: 0x141 is cut to 0x41, which gives the digits "41" and the letter
    // "A". Small values are padded to two digits, so 10 becomes "0A".
    struct Case {
        int value;
        QString hex;
        QString encoded;
    } cases[] = {
        {10, "0A", "%0A"},  {0, "00", "%00"}, {200, "C8", "%C8"}, {255, "FF", "%FF"},
        {0x141, "41", "A"}, {'z', "7A", "z"}, {'_', "5F", "_"},   {'/', "2F", "%2F"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Request::hexString(c.value), c.hex) << c.value;
        EXPECT_EQ(Request::urlEncoded(c.value), c.encoded) << c.value;
    }
    // The second argument spares the slash alone; a space is still escaped.
    EXPECT_EQ(Request::urlEncoded('/', true), "/");
    EXPECT_EQ(Request::urlEncoded(' ', true), "%20");
}

TEST_F(RequestTest, CounterRunsFromOneAndWrapsAfter255) {
    // 257 requests cover the whole round: posts 0 to 254 carry 1 to 255, post 255 carries 0 and
    // post 256 carries 1 again. Zero therefore appears after a wrap but not at the start.
    for (int i = 0; i < 257; ++i) {
        RequestManager::sendRequest(std::make_shared<Request>());
    }
    const auto counterOf = [this](int post) {
        return m_transport->posts().at(post).request->reqID().value();
    };
    EXPECT_EQ(counterOf(0), "1");
    EXPECT_EQ(counterOf(254), "255");
    EXPECT_EQ(counterOf(255), "0");
    EXPECT_EQ(counterOf(256), "1");
    // The body must show the same number as the request object.
    EXPECT_TRUE(m_transport->body(255).startsWith("i=0&"));
}

TEST_F(RequestTest, LanguageIsTakenWhenTheRequestIsMade) {
    // The code is compared exactly: "it" alone gives 1. A region suffix, capitals or an empty code
    // fall to 2.
    struct Case {
        QString code;
        QString wire;
    } cases[] = {{"it", "1"}, {"en", "2"}, {"it-IT", "2"}, {"", "2"}, {"IT", "2"}};
    for (const Case& c : cases) {
        Request::setAppLang(c.code);
        EXPECT_EQ(Request().userLang().value(), c.wire) << c.code.toStdString();
    }
    Request::setAppLang("it");
    // The language is fixed at construction, so the later switch to English must not change this
    // request's l=1.
    Request madeInItalian;
    Request::setAppLang("en");
    EXPECT_TRUE(madeInItalian.postString().contains("&l=1&"));
}

TEST_F(RequestTest, ReplyReachesTheAnsweringInstanceOnce) {
    // Writes outside itself, so that what it got can be read after it is gone.
    struct Answering : ResponseDelegate {
        explicit Answering(QStringList& seen) : m_seen(seen) {}
        void requestSuccess(const Response& response) override {
            m_seen.append("success " + response.code().value() + " " +
                          response.fieldValueForKey("n"));
        }
        void requestError() override { m_seen.append("error"); }
        // A reference to the list in the test, which outlives the delegate.
        QStringList& m_seen;
    };
    QStringList seen;
    auto request = std::make_shared<Request>();
    auto answering = std::make_shared<Answering>(seen);
    // Watches the delegate without keeping it alive, so the test can tell when the request lets go
    // of it.
    std::weak_ptr<Answering> watch = answering;
    request->setResponseDelegate(answering);
    RequestManager::sendRequest(request);
    // The request alone keeps its answering instance alive.
    answering.reset();
    ASSERT_FALSE(watch.expired());

    LogCapture log;
    request->didReceiveResponse();
    // The body comes in two pieces split inside a field, and they must be joined before parsing:
    // "r=22&n=" and "5" give n the value 5.
    request->didReceiveData("r=22&n=");
    request->didReceiveData("5");
    // Data alone reports nothing; the delegate is called when the connection finishes.
    EXPECT_TRUE(seen.isEmpty());
    request->connectionDidFinishLoading();
    EXPECT_TRUE(log.contains("Response from server: r=22&n=5"));
    // Delivered, and then let go: nothing is reported twice.
    EXPECT_TRUE(watch.expired());
    // Both a late failure and a second finish are tried, since either could lead to another
    // report.
    request->didFailWithError("late");
    request->connectionDidFinishLoading();
    EXPECT_EQ(seen, QStringList{"success 22 5"});
}

TEST_F(RequestTest, AReplyOverTheCapIsRefusedBeforeItIsParsed) {
    auto request = std::make_shared<Request>();
    auto delegate = std::make_shared<RecordingResponseDelegate>();
    request->setResponseDelegate(delegate);
    LogCapture log;
    request->didReceiveResponse();
    // Nine of these make 9 MiB on top of the short beginning, which is more than the cap allows.
    const QByteArray chunk(1024 * 1024, 'a');
    request->didReceiveData("r=20&m_b0=");
    for (int i = 0; i < 9; ++i) {
        request->didReceiveData(chunk);
    }
    // Already known while data is arriving, before the connection finishes.
    EXPECT_TRUE(request->replyTooLarge());
    request->connectionDidFinishLoading();
    // The body starts with a valid r=20, yet the delegate gets a single error and no success.
    EXPECT_EQ(delegate->successes, 0);
    EXPECT_EQ(delegate->errors, 1);
    EXPECT_TRUE(log.contains("refused"));
}

TEST_F(RequestTest, LogsHoldAFewKilobytesAndBase64AsItsHeadAndLength) {
    // 11 + 20000 + 3 characters. The last three are escaped on the wire, which makes the sent
    // value 20020 characters long.
    const QString picture = QString("iVBORw0KGgo") + QString(20000, 'A') + "+/=";
    // 19 characters repeated 500 times give 9500, enough to go over the limit for a logged reply
    // without being Base64.
    const QString text = QString("ciao%20come%20va%3F").repeated(500);
    auto request = std::make_shared<Request>();
    request->setAction(RequestAction::SendMessage);
    Field image("I", picture);
    // On the sending side the field is marked as Base64, and the log shortens its value for that
    // reason.
    image.setBase64(true);
    request->addField(Field("t", "ciao"));
    request->addField(image);
    LogCapture log;
    RequestManager::sendRequest(request);
    ASSERT_EQ(log.lines().size(), 1);
    const QString line = log.lines().first();
    EXPECT_LT(line.size(), 300);
    // The head shown is 16 characters long: the 11 of the beginning and five of the As. The short
    // text field before it stays whole.
    EXPECT_TRUE(line.contains("&t=ciao&I=iVBORw0KGgoAAAAA... (")) << line.left(300).toStdString();
    // The count is that of the escaped value, 20020, found by measuring the body from just after
    // "I=" to its end.
    EXPECT_TRUE(line.contains(
        QString("(%1 characters)")
            .arg(request->postString().size() - request->postString().indexOf("I=") - 2)))
        << line.toStdString();

    // A reply: its Base64 values shortened, and the whole held to a few kilobytes.
    auto reply = std::make_shared<Request>();
    reply->setResponseDelegate(std::make_shared<RecordingResponseDelegate>());
    reply->didReceiveResponse();
    const QString escaped = QString("iVBORw0KGgo") + QString(20000, 'A') + "%2B%2F%3D";
    reply->didReceiveData(("r=20&m_i0=" + escaped + "&m_b0=" + text).toUtf8());
    reply->connectionDidFinishLoading();
    ASSERT_EQ(log.lines().size(), 2);
    const QString replyLine = log.lines().at(1);
    // Leaves some room above the limit for the text in front of the reply and the count behind it.
    EXPECT_LE(replyLine.size(), 4300);
    EXPECT_TRUE(
        replyLine.contains(QString("m_i0=iVBORw0KGgoAAAAA... (%1 characters)").arg(escaped.size())))
        << replyLine.left(200).toStdString();
    // The total is taken after the Base64 value has been shortened: 54 characters up to and
    // including "&m_b0=" plus the 9500 of the text make 9554. The full length of the picture does
    // not enter into it.
    EXPECT_TRUE(replyLine.endsWith(
        QString("(%1 characters in all)")
            .arg(QString::number(QString("r=20&m_i0=iVBORw0KGgoAAAAA... (%1 characters)&m_b0=")
                                     .arg(escaped.size())
                                     .size() +
                                 text.size()))))
        << replyLine.right(100).toStdString();
}

TEST_F(RequestTest, ASecondResponseStartsTheBodyAgain) {
    auto request = std::make_shared<Request>();
    auto delegate = std::make_shared<RecordingResponseDelegate>();
    request->setResponseDelegate(delegate);
    request->didReceiveResponse();
    // Belongs to the first response and has to be thrown away. If it were kept, the body would
    // begin with r=30 and the code would not be 21.
    request->didReceiveData("r=30&moved");
    request->didReceiveResponse();
    request->didReceiveData("r=21");
    request->connectionDidFinishLoading();
    EXPECT_EQ(delegate->successes, 1);
    EXPECT_EQ(delegate->last.intCode(), 21);
}

TEST_F(RequestTest, BodiesThatAreNotTextGiveAReplyWithoutCode) {
    // The first body does contain r=20, but its last bytes are not valid UTF-8, so the whole reply
    // counts as having no code. The empty body and the HTML page have no r field to begin with.
    const QByteArray bodies[] = {QByteArray("r=20&t=\xff\xfe", 10), QByteArray(),
                                 "<html><body>Proxy error</body></html>"};
    for (const QByteArray& body : bodies) {
        auto request = std::make_shared<Request>();
        auto delegate = std::make_shared<RecordingResponseDelegate>();
        request->setResponseDelegate(delegate);
        request->didReceiveResponse();
        request->didReceiveData(body);
        request->connectionDidFinishLoading();
        // A finished connection counts as a success even when the reply is unusable, so a delegate
        // has to look at the code: 0 with an empty text means that none came.
        EXPECT_EQ(delegate->successes, 1);
        EXPECT_EQ(delegate->last.intCode(), 0);
        EXPECT_TRUE(delegate->last.code().value().isEmpty());
    }
}

TEST_F(RequestTest, CancelledRequestReportsNothing) {
    // Both ways a connection can end are tried after the cancel, since each has its own route to
    // the delegate.
    for (const bool failing : {false, true}) {
        auto request = std::make_shared<Request>();
        auto delegate = std::make_shared<RecordingResponseDelegate>();
        request->setResponseDelegate(delegate);
        RequestManager::sendRequest(request);
        request->didReceiveResponse();
        request->didReceiveData("r=2");
        // Cancelled halfway through the code, after "r=2". The data and the ending that still
        // arrive must not lead to a report.
        request->cancelRequest();
        request->didReceiveData("0");
        if (failing) {
            m_transport->fail();
        } else {
            m_transport->answer("r=20");
        }
        EXPECT_EQ(delegate->reports(), 0);
    }
}

TEST_F(RequestTest, ADeletedCallerGetsNothing) {
    QStringList journal;
    auto request = std::make_shared<Request>();
    auto* answering = new RecordingResponseDelegate;
    // The journal belongs to the test, so it can still be read after the delegate is deleted.
    answering->journal = &journal;
    answering->name = "deleted";
    // The cast picks the overload for plain pointers. The request does not own the object in this
    // form, and the test deletes it itself further down.
    request->setResponseDelegate(static_cast<ResponseDelegate*>(answering));
    RequestManager::sendRequest(request);
    m_transport->answer("r=20");
    EXPECT_EQ(journal, QStringList({"deleted success"}));

    auto second = std::make_shared<Request>();
    second->setResponseDelegate(static_cast<ResponseDelegate*>(answering));
    RequestManager::sendRequest(second);
    // A live probe beside it: its report shows that the failure was delivered at all.
    RecordingResponseDelegate probe;
    probe.journal = &journal;
    probe.name = "live";
    auto third = std::make_shared<Request>();
    third->setResponseDelegate(static_cast<ResponseDelegate*>(&probe));
    RequestManager::sendRequest(third);
    // Deleted while its second request is still open, which is the case under test.
    delete answering;
    // The number is the position among the posts: 0 was answered above, 1 belongs to the deleted
    // delegate and 2 to the live probe.
    m_transport->fail(1);  // must not reach the deleted object
    m_transport->fail(2);
    EXPECT_EQ(journal, QStringList({"deleted success", "live error"}));
}
}  // namespace
