/*
 * Tests two panes hosted inside the root screen, the account tab and the other settings tab. The
 * fixture swaps the process-wide credential store for one in memory, and host() puts a pane's view
 * into the root screen, while the screens it opens land on the shared navigation controller. On
 * loading, the settings pane sends the credit request first and the status request second; reply()
 * takes that position when a test must answer a particular one, and otherwise answers the latest.
 * Switches are looked up again by tag after a reply, because the pane rebuilds its table.
 */
#include <QTest>

#include "managers/AccountManager.h"
#include "managers/CreditManager.h"
#include "managers/MessageManager.h"
#include "model/Account.h"
#include "model/Service.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "screens/accounts/AccountListManager.h"
#include "screens/blocks/editor/MirvoEditorCell.h"
#include "screens/settings/OtherSettingsManager.h"
#include "service/Response.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/ModelSeed.h"
#include "support/SettingsScreenFixture.h"

namespace {
class SettingsPanesTest : public SettingsScreenFixture {
protected:
    void SetUp() override {
        // The memory store is in place before the base set-up runs, so credentials saved there or
        // by a test go to it and not to the store that was shared before.
        before = CredentialStore::shared();
        store = std::make_shared<InMemoryCredentialStore>();
        CredentialStore::setShared(store);
        SettingsScreenFixture::SetUp();
    }
    void TearDown() override {
        // The pane goes while its store and the root screen still exist. If it is already gone the
        // QPointer is null and the delete does nothing.
        delete pane;
        CredentialStore::setShared(before);
        SettingsScreenFixture::TearDown();
    }
    // The pane as the main screen hosts it: inside the root screen's view.
    template <typename T>
    T* host(const QString& name) {
        auto* made = qobject_cast<T*>(ScreenFactory::create(name));
        EXPECT_NE(made, nullptr);
        pane = made;
        made->setParentController(root);
        made->view()->setParent(root->view());
        made->view()->setGeometry(root->view()->rect());
        // Changing a widget's parent hides it, so it has to be shown again; the settings pane also
        // behaves differently while hidden.
        made->view()->show();
        settle();
        return made;
    }
    // Saves an account for service 10 and returns its id, from which the key of its password in
    // the credential store is made. Name A gives user A-user and password A-pw.
    int operatorAccount(const QString& name) {
        auto account = std::make_shared<Account>();
        account->setName(name);
        account->setUsername(name + "-user");
        account->service()->setSId(10);
        account->setPassword(name + "-pw");
        return AccountManager::saveAccount(account);
    }
    static QList<int> tags(const EditorSection& section) {
        QList<int> out;
        for (const EditorRow& row : section.list) {
            out << row.cellTag;
        }
        return out;
    }

    std::shared_ptr<InMemoryCredentialStore> store;
    std::shared_ptr<CredentialStore> before;
    QPointer<ViewController> pane;
};

TEST_F(SettingsPanesTest, TheAccountTabListsFourGroupsAndDeletesExactlyTheSwipedAccount) {
    auto service = std::make_shared<Service>();
    service->setSId(10);
    service->setName("Operator");
    ASSERT_GE(AccountManager::saveService(service), 0);
    // The accounts take tags 401, 402 and 403 in the order they are saved; 400 is the row for a
    // new account.
    const int first = operatorAccount("A");
    const int second = operatorAccount("B");
    const int third = operatorAccount("C");
    auto* accounts = host<AccountListManager>("AccountList");
    const QList<EditorSection>& sections = accounts->editorTable()->sections();
    ASSERT_EQ(sections.size(), 4);
    EXPECT_EQ(tags(sections[0]), QList<int>({201}));
    EXPECT_EQ(tags(sections[2]), QList<int>({401, 402, 403, 400}));
    EXPECT_EQ(accounts->editorTable()->editableCellList(), QList<int>({401, 402, 403}));
    ASSERT_TRUE(store->get(CredentialStore::accountKey(second)).status ==
                CredentialStore::Status::Found);

    // A delete the store refuses keeps the row and the password, and says so.
    ASSERT_GE(SQLite::writeQuery("CREATE TEMP TRIGGER refuse BEFORE DELETE ON main.accounts "
                                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
              0);
    presenter.clear();
    accounts->accountDeleted(402);
    settle();
    EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("AccountNotDeleted")}));
    EXPECT_EQ(tags(accounts->editorTable()->sections()[2]), QList<int>({401, 402, 403, 400}));
    EXPECT_TRUE(AccountManager::accountWithId(second));
    // The password must outlive the refused delete, or the account that stays in the list would be
    // left without one.
    EXPECT_TRUE(store->get(CredentialStore::accountKey(second)).found());
    ASSERT_GE(SQLite::writeQuery("DROP TRIGGER refuse"), 0);

    accounts->accountDeleted(402);
    settle();
    EXPECT_TRUE(AccountManager::accountWithId(first));
    EXPECT_FALSE(AccountManager::accountWithId(second));
    EXPECT_TRUE(AccountManager::accountWithId(third));
    EXPECT_TRUE(store->get(CredentialStore::accountKey(second)).status ==
                CredentialStore::Status::NotFound);
    // Tags follow the position, not the account: with B gone, C moves from 403 to 402.
    EXPECT_EQ(tags(accounts->editorTable()->sections()[2]), QList<int>({401, 402, 400}));
    EXPECT_EQ(accounts->editorTable()->sections()[2].list[1].label, "C");
    // Not an operator-site row: nothing is deleted.
    accounts->accountDeleted(400);
    accounts->accountDeleted(201);
    EXPECT_EQ(AccountManager::editableAccountList().size(), 2);
}

TEST_F(SettingsPanesTest, EveryRowOfTheAccountTabOpensItsScreen) {
    auto service = std::make_shared<Service>();
    service->setSId(10);
    service->setName("Operator");
    // Service 10 must exist, or row 400 would ask for a service update and open nothing.
    ASSERT_GE(AccountManager::saveService(service), 0);
    operatorAccount("A");
    auto* accounts = host<AccountListManager>("AccountList");
    for (const EditorSection& section : accounts->editorTable()->sections()) {
        for (const EditorRow& row : section.list) {
            // The tag's hundreds give the group: 401 / 100 is 4, so the account editor is
            // expected. 201 is tested first because its hundreds alone would lead to the last
            // choice, the signature page.
            const QString opens = row.cellTag == 201       ? "LoginView"
                                  : row.cellTag / 100 == 3 ? "SocialServiceEditor"
                                  : row.cellTag / 100 == 4 ? "AccountEditor"
                                                           : "AccountSignature";
            accounts->cellSelected(row.cellTag);
            settle();
            EXPECT_EQ(navigation->topViewController()->nibName(), opens) << row.cellTag;
            navigation->popToRootViewControllerAnimated(false);
            settle();
        }
    }
}

TEST_F(SettingsPanesTest, NewAccountWithoutOperatorServicesAsksForTheUpdateAndOpensNothing) {
    auto* accounts = host<AccountListManager>("AccountList");
    ViewController* before = navigation->topViewController();
    accounts->cellSelected(400);
    settle();
    EXPECT_EQ(navigation->topViewController(), before);
    EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("UpdateServicesFirst")}));
}

TEST_F(SettingsPanesTest, TheAnnouncementSwitchesWaitForTheStatusAndThenFollowIt) {
    SettingsManager::writeValue("1", SettingsKeys::PushNotification);
    auto* settings = host<OtherSettingsManager>("OtherSettings");
    // Loading alone sends both requests; the positions 0 and 1 are used below to answer them out
    // of order.
    ASSERT_EQ(transport->posts().size(), 2);
    EXPECT_EQ(action(0), "j");
    EXPECT_EQ(action(1), "t");
    Switch* push = settings->editorTable()->switchWithTag(OtherSettingsManager::kPushSwitchTag);
    ASSERT_NE(push, nullptr);
    EXPECT_TRUE(push->isOn());
    EXPECT_FALSE(push->isEnabled());
    // A change before the status is sent nowhere and is undone.
    push->setOn(false);
    settings->valueChanged(push);
    settle();
    EXPECT_EQ(transport->posts().size(), 2);
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::PushNotification), "1");
    EXPECT_TRUE(
        settings->editorTable()->switchWithTag(OtherSettingsManager::kPushSwitchTag)->isOn());

    // The service holds ring; its short retry list gives an empty retry value.
    reply("r=20&o=4000&s=4001&n=0&p_n0=393331&p_n1=393332&p_n2=393333&p_a0=2&p_s0=1&p_s1=0", 1);
    // p_s1=0 drops the second number. The third has no p_s2 and no p_a2 at all, yet it is kept,
    // with an empty retry.
    EXPECT_EQ(settings->availableNumbers(), QStringList({"+393331", "+393333"}));
    EXPECT_EQ(settings->availableNumbersRetry(), QStringList({"2", ""}));
    // The reply rebuilt the table, so the switch found earlier must not be used any more.
    push = settings->editorTable()->switchWithTag(OtherSettingsManager::kPushSwitchTag);
    Switch* buzz = settings->editorTable()->switchWithTag(OtherSettingsManager::kBuzzSwitchTag);
    EXPECT_TRUE(push->isEnabled());
    EXPECT_FALSE(push->isOn());
    EXPECT_TRUE(buzz->isOn());
    // A later rebuild (the credit answer) keeps the service's status.
    reply("r=20&s=2&t=Credito%3A%2012%2C50%20euro", 0);
    // The text decodes to "Credito: 12,50 euro", of which the row keeps the amount and puts the
    // euro sign in front.
    EXPECT_EQ(settings->creditValueText(), "€ 12,50");
    EXPECT_TRUE(
        settings->editorTable()->switchWithTag(OtherSettingsManager::kBuzzSwitchTag)->isOn());
    EXPECT_NE(settings->editorTable()->cellWithTag(202), nullptr);

    // Buzz off chooses push: one settings request.
    buzz = settings->editorTable()->switchWithTag(OtherSettingsManager::kBuzzSwitchTag);
    buzz->setOn(false);
    settings->valueChanged(buzz);
    settle();
    ASSERT_EQ(transport->posts().size(), 3);
    EXPECT_EQ(action(), "u");
    EXPECT_EQ(field("n"), "1");
    EXPECT_EQ(field("o"), "4000");
    // The unusable second number is left out and the others close up, so the reply's p_n2 goes out
    // as p[1].
    EXPECT_EQ(field("p[1][n]"), "393333");
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::PushNotification), "1");
    // Choosing push also stores 2 as the start-up download choice, the value the download page
    // stores for its yes switch.
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::StartupDownload), "2");
    EXPECT_TRUE(
        settings->editorTable()->switchWithTag(OtherSettingsManager::kPushSwitchTag)->isOn());
    // Push hides the start-up download row.
    EXPECT_EQ(settings->editorTable()->cellWithTag(202), nullptr);
}

TEST_F(SettingsPanesTest, AFailedCreditRequestStopsTheRowsSpinnerWithOneAlert) {
    auto* settings = host<OtherSettingsManager>("OtherSettings");
    EXPECT_EQ(settings->creditValueText(), qtTrId("PendingRequest"));
    reply("r=20&s=1&t=garbage", 0);
    // The code is 20 but the text holds no amount, so the row shows a dash.
    EXPECT_EQ(settings->creditValueText(), "-");
    presenter.clear();
    // 301 is the credit row; selecting it asks again and puts a spinner into the root screen's
    // title.
    settings->cellSelected(301);
    settle();
    ASSERT_NE(settings->loading(), nullptr);
    EXPECT_TRUE(settings->loading()->isAnimating());
    EXPECT_EQ(root->navigationItem()->titleView(), settings->loading());
    // Guarded, because the end of the request may delete the spinner; the check below accepts
    // deleted or stopped.
    const QPointer<ActivityIndicator> spinner = settings->loading();
    fail();
    EXPECT_TRUE(spinner.isNull() || !spinner->isAnimating());
    EXPECT_EQ(root->navigationItem()->titleView(), nullptr);
    EXPECT_EQ(presenter.shownMessages().size(), 1);

    // A refusal without words of its own: the row's alert gives the code's text, the row no
    // amount.
    presenter.clear();
    settings->cellSelected(301);
    settle();
    reply("r=63");
    EXPECT_EQ(presenter.shownMessages(), QStringList({Response::alertStringFromResponseCode(63)}));
    EXPECT_EQ(settings->creditValueText(), "-");
}

TEST_F(SettingsPanesTest, ACountryCodeTheModelCannotUseIsRefusedAndTheOldOneComesBack) {
    SettingsManager::writeValue("0039", SettingsKeys::DefaultCountryCode);
    auto* settings = host<OtherSettingsManager>("OtherSettings");
    settings->cellSelected(601);
    settle();
    TextField* code =
        settings->editorTable()->textFieldWithTag(OtherSettingsManager::kCountryCodeTag);
    ASSERT_NE(code, nullptr);
    for (const char* bad : {"001", "39", "00a1"}) {
        presenter.clear();
        // The handlers are called in the order of a real edit: begin while the old code is still
        // in the field, then the change, then the end, which checks it. Each refusal puts 0039
        // back, so the next bad value starts from the same state.
        settings->textFieldDidBeginEditing(code);
        code->setText(bad);
        settings->textFieldDidEndEditing(code);
        EXPECT_EQ(code->text(), "0039") << bad;
        EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("InvalidCountryCode")}));
    }
    settings->textFieldDidBeginEditing(code);
    code->setText("0044");
    settings->textFieldDidEndEditing(code);
    EXPECT_EQ(SettingsManager::readValueForKey(SettingsKeys::DefaultCountryCode), "0044");
}

TEST_F(SettingsPanesTest, EveryRowOfTheSettingsTabOpensItsScreen) {
    auto* settings = host<OtherSettingsManager>("OtherSettings");
    const QList<QPair<int, QString>> rows{{302, "CreditPanel"},
                                          {303, "WizardBrowser"},
                                          {502, "UpdateView"},
                                          {602, "AntiSpamController"},
                                          {701, "MirvoInfo"}};
    // The pop to the root at the end of a round leaves the pane alone, since it is part of the
    // root screen's view and not a pushed screen; one pane serves all rows.
    for (const auto& [tag, opens] : rows) {
        settings->cellSelected(tag);
        settle();
        EXPECT_EQ(navigation->topViewController()->nibName(), opens) << tag;
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}
}  // namespace

namespace {
TEST_F(SettingsPanesTest, AStatusRefusedAtLoadIsAskedAgainWhenTheTabComesBack) {
    auto* settings = host<OtherSettingsManager>("OtherSettings");
    // Position 1 is the status request. The credit request stays unanswered throughout, and the
    // pane does not send it a second time: the third post is the status again.
    reply("r=35", 1);
    EXPECT_FALSE(settings->hasNotificationStatus());
    settings->viewDidAppear(false);
    settle();
    ASSERT_EQ(transport->posts().size(), 3);
    EXPECT_EQ(action(), "t");
    // Shown again while that one runs: nothing more is asked.
    settings->viewDidAppear(false);
    EXPECT_EQ(transport->posts().size(), 3);
    reply("r=20&o=4000&s=4001&n=1&p_n0=393331&p_a0=1&p_s0=1");
    EXPECT_TRUE(settings->hasNotificationStatus());
    EXPECT_TRUE(
        settings->editorTable()->switchWithTag(OtherSettingsManager::kPushSwitchTag)->isEnabled());
}
}  // namespace

namespace {
// The credit row is asked again when the tab comes back after anything that spent or moved
// credit, and only then.
TEST_F(SettingsPanesTest, TheCreditRowIsAskedAgainAfterATransferOrASend) {
    auto* settings = host<OtherSettingsManager>("OtherSettings");
    // Both requests of the load are answered first, so that a later post can be put down to the
    // row under test.
    reply("r=20&s=2&t=Credito%3A%204%2C75%20euro", 0);
    reply("r=20&o=4000&s=4001&n=1&p_n0=393331&p_a0=1&p_s0=1", 1);
    ASSERT_EQ(settings->creditValueText(), "€ 4,75");
    const auto contact = MirvoContact::create("+393331234567");
    const MessagePtr message = ModelSeed::sendableMessage(contact, "hi");
    // The rows run on the same pane. A row that asks again gets its credit answer within its own
    // round, so the next one starts with nothing owed.
    const struct {
        const char* what;
        std::function<void()> send;
        QByteArray reply;
        bool asksAgain;
    } cases[] = {
        {"nothing", {}, {}, false},
        {"a refused transfer", [&] { CreditManager::moveCreditForUser(*contact, "1", nullptr); },
         "r=110&s=4.75", false},
        {"a download", [&] { MessageManager::downloadInboxMessagesWithDelegate(nullptr); }, "r=20",
         false},
        {"a transfer", [&] { CreditManager::moveCreditForUser(*contact, "1", nullptr); },
         "r=20&s=3.75", true},
        {"a send", [&] { MessageManager::sendMessage(message, nullptr); }, "r=22", true},
    };
    for (const auto& c : cases) {
        if (c.send) {
            c.send();
            reply(c.reply);
        }
        // Counted after the send has been posted, so only what the appearance adds is compared.
        const int posts = transport->posts().size();
        settings->viewDidAppear(false);
        settle();
        ASSERT_EQ(transport->posts().size(), posts + (c.asksAgain ? 1 : 0)) << c.what;
        if (c.asksAgain) {
            EXPECT_EQ(action(), "j") << c.what;
            reply("r=20&s=2&t=Credito%3A%202%2C15%20euro");
            EXPECT_EQ(settings->creditValueText(), "€ 2,15") << c.what;
        }
    }
    // Hidden behind another tab it waits: the tab asks when it shows again.
    settings->view()->hide();
    MessageManager::sendMessage(message, nullptr);
    reply("r=22");
    const int posts = transport->posts().size();
    // Calling viewDidAppear is not enough while the view is hidden; the need to ask is kept until
    // show() below.
    settings->viewDidAppear(false);
    settle();
    EXPECT_EQ(transport->posts().size(), posts);
    settings->view()->show();
    settle();
    ASSERT_EQ(transport->posts().size(), posts + 1);
    EXPECT_EQ(action(), "j");
}
}  // namespace

namespace {
// The tab asks for the credit and the status by itself: withheld for a locked store, they end
// without a word; a tap on the credit row is the user's own ask and is told why.
TEST_F(SettingsPanesTest, WithTheStoreLockedOnlyTheTappedCreditRowIsTold) {
    // The empty notifier keeps the general notice about the store out of the way, so alerts seen
    // here come from the pane's own requests.
    CredentialStore::setUnavailableNotifier([] {});
    // Locked before the pane is hosted, since loading already asks for credit and status.
    store->setAvailable(false);
    ASSERT_TRUE(User::savedUser()->passwordUnknown());
    presenter.clear();
    auto* settings = host<OtherSettingsManager>("OtherSettings");
    settle();
    EXPECT_TRUE(transport->posts().isEmpty());
    EXPECT_TRUE(presenter.shownMessages().isEmpty());
    EXPECT_EQ(settings->creditValueText(), "-");

    settings->cellSelected(301);
    // Taken before settle(), which lets the withheld request end and may remove the spinner.
    const QPointer<ActivityIndicator> spinner = settings->loading();
    ASSERT_FALSE(spinner.isNull());
    settle();
    EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("CredentialStoreUnavailable")}));
    EXPECT_TRUE(spinner.isNull() || !spinner->isAnimating());
    EXPECT_EQ(root->navigationItem()->titleView(), nullptr);
    EXPECT_TRUE(transport->posts().isEmpty());
}
}  // namespace
