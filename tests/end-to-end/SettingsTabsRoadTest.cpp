// The credit, anti-spam, announcement and update screens against the local service, driven by
// input events: credit moves between two users, a filtered sender's messages stop arriving,
// the announcement type changes at the service, and the services update.
#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/PushService.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "screens/blocks/editor/MirvoEditorTable.h"
#include "screens/credit/AntiSpamController.h"
#include "screens/credit/CreditController.h"
#include "screens/settings/OtherSettingsManager.h"
#include "screens/settings/OtherSettingsRules.h"
#include "screens/settings/UpdateManager.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/RoadStackTest.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// Screens are opened by name, filled in with input events and then checked by a second route:
// askAs() posts requests straight to the service, so what a screen says is compared with what the
// service holds. Where a screen reports its result in an alert, nextAlert() waits for it, returns
// its text and closes it, so the next step starts with none open. Set-up gives anna 5.00 and bruno
// 1.00, and signs anna in before the stack is shown. The last test fetches a web page by its
// address instead of using a screen. The push service here reports fixed types as enabled.
class PushOn : public PushService {
public:
    void registerForRemoteNotificationTypes(int) override {}
    int enabledRemoteNotificationTypes() const override { return 7; }
    void setHandler(RemoteNotificationHandler*) override {}
};

class SettingsTabsRoadTest : public RoadStackTest {
protected:
    void SetUp() override {
        RoadStackTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        PushService::setCurrent(&pushService);
        ASSERT_TRUE(addAnnaAndBruno("5.00", "1.00"));
        installClient();
        MirvoContact::initPrefixList();
        signIn("anna");
        User::saveUser();
        showStack();
        TestSupport::settle();
    }

    // Opens the screen by name; one of another type gives null and a recorded failure.
    template <typename T>
    T* push(const QString& name) {
        auto* screen = qobject_cast<T*>(pushScreen(name));
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // The next alert's text once it shows (answered at once).
    QString nextAlert() {
        // Counted at the call, so an alert shown earlier is not taken for the new one: with 1
        // already shown, the text is read from index 1. Without a new alert in time the text is
        // empty.
        const qsizetype before = presenter.shown().size();
        const bool shown = waitFor([&] { return presenter.shown().size() > before; });
        const QString text = shown ? presenter.shown()[before].message : QString();
        // Goes on until answer() returns false, which also closes alerts opened by the answer to
        // another.
        while (presenter.answer(0)) {
        }
        TestSupport::settle();
        return text;
    }
    static void typeInto(TextField* field, const QString& text) {
        // An ASSERT leaves only the function it stands in, and that function must return void,
        // which is why typing has its own helper.
        ASSERT_NE(field, nullptr);
        retype(field, text);
    }
    // A request to the service as its own user, outside the client.
    Response askAs(const QString& user, const QString& action, const QString& more = {}) {
        // Works for users whose password is "pw-" and their name. The fields in more are appended
        // as they are, so the caller must percent-encode the values; toLatin1() would lose
        // characters outside Latin-1.
        QByteArray body = "i=1&c=16&v=2421&l=2&a=" + action.toLatin1() + "&e=" + user.toLatin1() +
                          "&d=" + Request::mirvoEncrypt("pw-" + user).toLatin1();
        if (!more.isEmpty()) {
            body += "&" + more.toLatin1();
        }
        return Response::responseFromString(QString::fromUtf8(service.post("/b.php", body).body));
    }
    // Asks the service, not the client, so it shows the credit really held after a move.
    QString credit(const QString& user) { return askAs(user, "j").fieldValueForKey("s"); }

    PushOn pushService;
};

TEST_F(SettingsTabsRoadTest, CreditMovesToAnotherUserAndBothCreditsChange) {
    auto* transfer = push<CreditController>("CreditPanel");
    ASSERT_FALSE(presenter.shown().isEmpty());
    EXPECT_EQ(presenter.shown().last().message, qtTrId("CreditIntroduction"));
    // The introduction opens with the screen and has to be closed before the form is used.
    presenter.answer(0);
    MirvoEditorTable* table = transfer->editorTable();
    // The amount is typed with a comma and reported with a point: "2,5" is moved as 2.50, which
    // leaves anna 5.00 - 2.50 = 2.50 and gives bruno 1.00 + 2.50 = 3.50.
    typeInto(table->textFieldWithTag(CreditController::kAmountTag), "2,5");
    typeInto(table->textFieldWithTag(SenderFormScreen::kUsernameTag), "bruno");
    QTest::mouseClick(transfer->moveCreditBtn(), Qt::LeftButton);
    EXPECT_EQ(nextAlert(), qtTrId("CreditMoved").arg("2.50"));
    // The button has to be usable again after the reply, since the second move clicks it.
    EXPECT_TRUE(transfer->moveCreditBtn()->isEnabled());
    EXPECT_EQ(credit("anna"), "2.50");
    EXPECT_EQ(credit("bruno"), "3.50");

    // More than is left: refused with the credit in the text, nothing moves.
    typeInto(table->textFieldWithTag(CreditController::kAmountTag), "10");
    QTest::mouseClick(transfer->moveCreditBtn(), Qt::LeftButton);
    EXPECT_EQ(nextAlert(), Response::alertStringFromResponseCode(110).arg("2.50"));
    EXPECT_EQ(credit("bruno"), "3.50");
}

TEST_F(SettingsTabsRoadTest, AFilteredSenderStopsArrivingAndLettingItThroughBringsItBack) {
    auto inboxCount = [this]() {
        return askAs("anna", "l", "n=20&o=0&os=0").arrayForKey("m_b").size();
    };
    auto sendFromBruno = [this](const QString& text) {
        // The text goes into a body split at "&", so it must be percent-encoded.
        return askAs("bruno", "g",
                     "s=4&n=393331111111&t=" + QUrl::toPercentEncoding(text) + "&u=&q=1&w=320")
            .intCode();
    };
    ASSERT_EQ(sendFromBruno("before"), 22);
    ASSERT_EQ(inboxCount(), 1);

    // Blocking comes first. The inbox holds 1 message, stays at 1 after "filtered" and goes to 2
    // after "through"; 3 would mean that the blocked message was delivered late.
    for (const bool receive : {false, true}) {
        auto* filter = push<AntiSpamController>("AntiSpamController");
        typeInto(filter->editorTable()->textFieldWithTag(SenderFormScreen::kUsernameTag), "bruno");
        // Clicks only if the switch is not yet as wanted, so the test does not depend on the state
        // in which the screen opens.
        if (filter->filterSwitch()->isOn() != receive) {
            QTest::mouseClick(filter->filterSwitch(), Qt::LeftButton);
        }
        ASSERT_EQ(filter->filterSwitch()->isOn(), receive);
        QTest::mouseClick(filter->actionBtn(), Qt::LeftButton);
        EXPECT_EQ(nextAlert(), qtTrId("AntiSpamFilterSet"));
        // The screen closes itself once the filter is set, which leaves the stack ready for the
        // next round's push.
        EXPECT_EQ(navigation->topViewController(), root);
        // The sender gets 22 in both rounds: the reply does not reveal that the message was
        // filtered.
        ASSERT_EQ(sendFromBruno(receive ? "through" : "filtered"), 22);
        EXPECT_EQ(inboxCount(), receive ? 2 : 1) << receive;
    }
}

TEST_F(SettingsTabsRoadTest, TheSettingsTabSwitchesTheAnnouncementsAtTheService) {
    auto* settings = qobject_cast<OtherSettingsManager*>(ScreenFactory::create("OtherSettings"));
    ASSERT_NE(settings, nullptr);
    // This screen is made directly and not pushed, so the parent, the size and the showing that
    // the stack would provide are done by hand; the mouse clicks need a visible view of real size.
    settings->setParentController(root);
    settings->view()->setParent(root->view());
    settings->view()->setGeometry(root->view()->rect());
    settings->view()->show();
    // The credit and the status are asked together; their replies come in either order.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The credit reads as pending until its reply comes, so both conditions are needed
            // before anything is compared.
            return settings->hasNotificationStatus() &&
                   settings->creditValueText() != qtTrId("PendingRequest");
        },
        WaitMs));
    TestSupport::settle();
    EXPECT_EQ(settings->creditValueText(), "€ 5,00");
    // The service holds push for a new user.
    EXPECT_EQ(askAs("anna", "t").fieldValueForKey("n"), "1");
    Switch* buzz = settings->editorTable()->switchWithTag(OtherSettingsManager::kBuzzSwitchTag);
    ASSERT_NE(buzz, nullptr);
    EXPECT_FALSE(buzz->isOn());
    ASSERT_TRUE(buzz->isEnabled());
    QTest::mouseClick(buzz, Qt::LeftButton);
    // Each turn of the wait asks the service again, so it ends when the service itself has the new
    // choice. The click alone must send it, without leaving the screen.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return askAs("anna", "t").fieldValueForKey("n") == "0"; }, WaitMs));
    // Changing the type must not drop the user's number from the list.
    EXPECT_EQ(askAs("anna", "t").arrayForKey("p_n"), QStringList({"393331111111"}));
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::PushNotification), "0");
    // Lets pending events run first, so the switch is read in its final state.
    TestSupport::settle();
    Switch* pushSwitch =
        settings->editorTable()->switchWithTag(OtherSettingsManager::kPushSwitchTag);
    EXPECT_FALSE(pushSwitch->isOn());
    QTest::mouseClick(pushSwitch, Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return askAs("anna", "t").fieldValueForKey("n") == "1"; }, WaitMs));
    // Never put on the navigation stack, so the test deletes it itself.
    delete settings;
}

TEST_F(SettingsTabsRoadTest, TheServicesUpdate) {
    // Starts from an older version, so the 2421 read at the end can only come from this update.
    SettingsManager::writeValue("2400", SettingsKeys::LastVersion);
    auto* update = push<UpdateManager>("UpdateView");
    QTest::mouseClick(update->startBtn(), Qt::LeftButton);
    EXPECT_EQ(nextAlert(), qtTrId("UpdateSuccess"));
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::LastVersion), "2421");
    EXPECT_FALSE(update->isBusy());
}

TEST_F(SettingsTabsRoadTest, TheBuyCreditPageChecksItsQuery) {
    QNetworkAccessManager network;
    auto get = [&network](const QUrl& url) {
        // The caller owns the reply that get() returns; the pointer frees it once the status and
        // body are read.
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
        // A reply with status 400 finishes too, so refusals come back as a status and not as a
        // timeout.
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, WaitMs));
        return std::make_pair(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                              QString::fromUtf8(reply->readAll()));
    };
    const QUrl base = RequestManager::pageUrl(qtTrId("BuyCreditURL"));
    const QUrl address = OtherSettingsRules::buyCreditAddress(base, "anna", "pw-anna");
    ASSERT_FALSE(address.isEmpty());
    const auto page = get(address);
    EXPECT_EQ(page.first, 200);
    EXPECT_TRUE(page.second.contains("anna")) << page.second.toStdString();
    // Same address with a wrong password: the page checks the user and does not just read the
    // query.
    EXPECT_EQ(get(OtherSettingsRules::buyCreditAddress(base, "anna", "wrong")).first, 400);
    QUrl tampered = base;
    // The fields are put into p as plain text, only percent-encoded, and are refused even with the
    // right password; the page wants them in the form buyCreditAddress() gives them.
    tampered.setQuery("p=" + QUrl::toPercentEncoding("l=1&v=2421&c=16&e=anna&d=pw-anna"));
    EXPECT_EQ(get(tampered).first, 400);
    // Without any query the page is refused as well.
    EXPECT_EQ(get(base).first, 400);
    // The query carries the user's login, so it must not end up in the service's log.
    EXPECT_FALSE(service.log().contains(address.query()));
}
}  // namespace
