// The accounts and settings pages against the local service: an operator-site account added
// through its screens and used by the composer, and the announcement choice sent from the
// notifications page and held by the service.
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "managers/MessageManager.h"
#include "managers/NotificationType.h"
#include "model/MessageType.h"
#include "model/MirvoContact.h"
#include "platform/PushService.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "screens/accounts/AccountEditor.h"
#include "screens/accounts/AccountListContainer.h"
#include "screens/blocks/accountpicker/AccountPicker.h"
#include "screens/composer/ComposerBatch.h"
#include "screens/composer/ContactCell.h"
#include "screens/composer/MessageComposer.h"
#include "screens/composer/MessageComposerTable.h"
#include "screens/sending/ReportResult.h"
#include "screens/settings/NotificationsSettings.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/RoadStackTest.h"
#include "support/Screenshot.h"

namespace {
// The tests work the client's own screens on a navigation stack and check both ends: the client's
// state and the requests in the local service's log. The first fetches the service list so that
// there are services to make an account on, creates the account in the editor, picks it in the
// composer and sends one message with it. The second switches between the two announcement choices
// and leaves the page after each, then waits for the update request to reach the log. The push
// service used here reports alerts as enabled and ignores registration and handlers.
class PushOn : public PushService {
public:
    void registerForRemoteNotificationTypes(int) override {}
    int enabledRemoteNotificationTypes() const override { return RemoteNotificationTypeAlert; }
    void setHandler(RemoteNotificationHandler*) override {}
};

// done stays 0 while the update runs, then becomes 1 or -1, so waiting for a non-zero value also
// ends on an error.
class Updated : public QObject, public ServicesUpdateDelegate {
public:
    void servicesUpdateSuccess() override { done = 1; }
    void servicesUpdateError(int) override { done = -1; }
    int done = 0;
};

class SettingsRoadTest : public RoadStackTest {
protected:
    void SetUp() override {
        RoadStackTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(addUser("anna", "393331111111", "1.00"));
        installClient();
        usePrefixes("333");
        // Set before any screen is shown, so that the screens find push enabled when they ask.
        PushService::setCurrent(&pushService);
        signIn("anna");
        showStack();
    }
    void open(const char* name) { pushScreen(name); }
    void back() {
        navigation->popViewControllerAnimated(false);
        settle();
    }
    // The fields of each send request the service logged.
    QList<QStringList> sends() {
        QList<QStringList> found;
        for (const QString& line : service.log().split('\n')) {
            const int start = line.indexOf("request: ");
            if (start < 0) {
                continue;
            }
            // Skips the 9 characters of "request: ", so "request: i=1&a=g" gives the fields "i=1"
            // and "a=g".
            const QStringList fields = line.mid(start + 9).split('&');
            // Whole fields are compared, so "a=g" inside a longer field does not count as a send.
            if (fields.contains("a=g")) {
                found << fields;
            }
        }
        return found;
    }

    PushOn pushService;
};
}  // namespace

TEST_F(SettingsRoadTest, AnOperatorAccountAddedOnItsScreensCarriesASend) {
    Updated updated;
    AccountManager::updateServiceListWithDelegate(&updated);
    // The result is checked apart from the wait, so a refused update fails at once and not after
    // the full timeout.
    ASSERT_TRUE(waitFor([&] { return updated.done != 0; }));
    ASSERT_EQ(updated.done, 1);
    ASSERT_FALSE(AccountManager::editableServiceList().isEmpty());

    open("AccountListContainer");
    auto* list = qobject_cast<AccountListContainer*>(navigation->topViewController());
    ASSERT_NE(list, nullptr);
    list->newBtn()->trigger();
    settle();
    auto* editor = qobject_cast<AccountEditor*>(navigation->topViewController());
    ASSERT_NE(editor, nullptr);
    // Kept for the end of the test, where the send request must name this same service.
    const int serviceId = editor->account()->service()->sId();
    EXPECT_GE(serviceId, 10);
    const struct {
        int tag;
        const char* text;
    } fields[] = {{201, "My operator"}, {202, "anna.op"}, {203, "op-secret"}};
    for (const auto& field : fields) {
        // A tag with no field on this form is passed over, so the test does not rely on which
        // fields the service asks for.
        if (TextField* shown = editor->fieldWithTag(field.tag)) {
            shown->setFocus();
            QTest::keyClicks(shown, field.text);
        }
    }
    // No save is pressed: leaving the editor is what stores the account, as the next check shows.
    editor->backBtn()->trigger();
    settle();
    ASSERT_EQ(AccountManager::editableAccountList().size(), 1);
    const AccountPtr account = AccountManager::editableAccountList().first();
    EXPECT_EQ(account->name(), "My operator");
    // Closes the account list too, so the composer does not open on top of it.
    back();

    open("MessageComposer");
    auto* composer = qobject_cast<MessageComposer*>(navigation->topViewController());
    ASSERT_NE(composer, nullptr);
    ContactCell* row = composer->table()->contactsCell();
    row->phoneNumberTf()->setFocus();
    QTest::keyClicks(row->phoneNumberTf(), "3332222222");
    // Turns the typed number into a recipient; until then it is only text in the field.
    row->addContactFromTextField();
    composer->textView()->setFocus();
    QTest::keyClicks(composer->textView(), "Through my operator");

    // The account row opens the picker; the new account is offered and chosen.
    composer->showAccounts();
    settle();
    auto* picker = window.findChild<QListWidget*>("accountPicker");
    ASSERT_NE(picker, nullptr);
    // A second picker, never shown, gives the accounts behind the rows, since the visible list is
    // a plain QListWidget. It relies on both having the same order, which the check on the
    // message's account confirms.
    AccountPicker probe;
    // Stays -1 if the account is missing, and the assertion below then stops the test before a row
    // is chosen.
    int offered = -1;
    for (int i = 0; i < probe.accountList().size(); ++i) {
        if (probe.accountList().at(i)->aId() == account->aId()) {
            offered = i;
        }
    }
    ASSERT_GE(offered, 0) << "the picker offers the new account";
    picker->setCurrentRow(offered);
    // Selecting a row is not checked by itself: the account is looked for in the message once the
    // picker is hidden.
    composer->hideAccountPicker();
    settle();
    ASSERT_EQ(composer->msg()->account()->aId(), account->aId());

    // Must come before the send, so that an alert raised on the way is answered at once and does
    // not hold it up.
    presenter.setAnswerAtOnce(0);
    composer->sendMessage();
    ASSERT_TRUE(waitFor([&] { return composer->batch()->report().size() == 1; }));
    // The report can be filled before the composer has finished, so the end of sending is waited
    // for separately.
    ASSERT_TRUE(waitFor([&] { return !composer->isSending(); }));
    EXPECT_EQ(composer->batch()->report().first().result, ReportResultOK);
    const QList<QStringList> sent = sends();
    ASSERT_EQ(sent.size(), 1);
    // The field must match as a whole: with service 14, "s=14" passes and "s=1" does not.
    EXPECT_TRUE(sent.first().contains(QString("s=%1").arg(serviceId)))
        << sent.first().join("&").toStdString();

    // Routing now takes it as the recipient's most used account.
    const AccountPtr mostUsed =
        AccountManager::mostUsedAccountForUser(*MirvoContact::create("3332222222"));
    // One successful send is enough here, as this test has sent nothing else to the number.
    ASSERT_TRUE(mostUsed);
    EXPECT_EQ(mostUsed->aId(), account->aId());
}

TEST_F(SettingsRoadTest, TheNotificationsPageSetsPushAndTheServiceHoldsIt) {
    // The order matters, because the service starts with push on. Round one finds push on, chooses
    // rings and stores "0"; round two finds push off, turns it on and stores "1". Swapped, the
    // first check of the switch would fail.
    const struct {
        bool pushOn;
        const char* type;
    } rounds[] = {{false, "0"}, {true, "1"}};
    for (const auto& round : rounds) {
        open("SettingsNotifications");
        auto* page = qobject_cast<NotificationsSettings*>(navigation->topViewController());
        ASSERT_NE(page, nullptr);
        // The switches show the service's choice only once the status has arrived.
        ASSERT_TRUE(waitFor([&] { return page->statusArrived(); }));
        ASSERT_TRUE(page->push()->isEnabled());
        // The service shows what the round before set.
        EXPECT_NE(page->push()->isOn(), round.pushOn);
        // Clicks the switch that is to go on; the other must then go off by itself, as the two
        // exclude each other.
        Switch* choice = round.pushOn ? page->push() : page->rings();
        choice->click();
        settle();
        EXPECT_EQ(page->push()->isOn(), round.pushOn);
        EXPECT_EQ(page->rings()->isOn(), !round.pushOn);
        // The log keeps the requests of earlier rounds, so the wait after leaving is for one more
        // than this count, not for the first.
        const int updates = int(service.log().count("a=u&"));
        back();
        ASSERT_TRUE(waitFor([&] { return service.log().count("a=u&") > updates; }));
        EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::PushNotification), round.type);
        EXPECT_TRUE(presenter.shown().isEmpty())
            << presenter.shownMessages().join("; ").toStdString();
    }
    // Read back once more: push, with the user's number still listed.
    open("SettingsNotifications");
    auto* page = qobject_cast<NotificationsSettings*>(navigation->topViewController());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([&] { return page->statusArrived(); }));
    EXPECT_TRUE(page->push()->isOn());
    // The number was registered without a plus sign, and the page lists it with one.
    EXPECT_EQ(page->availableNumbers(), QStringList{"+393331111111"});
}
