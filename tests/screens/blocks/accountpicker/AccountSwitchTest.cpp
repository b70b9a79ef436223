/*
 * Tests changing a message's account from a fake screen. AccountSwitch shows the picker in the
 * host's overlay, and hiding the picker takes the selected row, which ends in no change, a change
 * or a question. The switch then works on the message and tells the host about the text, limit and
 * picture. FakeHost keeps those values and a log of calls, while the presenter collects alerts for
 * a test to answer by button index. The fixture gives each test a fresh database, so tests that
 * need accounts call threeAccounts first.
 */
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "managers/AccountManager.h"
#include "model/MessageType.h"
#include "model/ServiceId.h"
#include "platform/AlertPresenter.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ScreenFactory.h"
#include "screens/blocks/accountpicker/AccountLabels.h"
#include "screens/blocks/accountpicker/AccountOverlay.h"
#include "screens/blocks/accountpicker/AccountPicker.h"
#include "screens/blocks/accountpicker/AccountSwitch.h"
#include "screens/blocks/accountpicker/AccountSwitchRules.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// The screen side of the switch, recording what the switch asks of it.
class FakeHost : public QObject, public AccountSwitchHost, public AccountOverlayOwner {
public:
    MessagePtr msg() const override { return message; }
    QString messageText() const override { return text; }
    void setMessageText(const QString& value) override { text = value; }
    void setCurrentMaxLength(int value) override { maxLength = value; }
    void setEdited(bool value) override { edited = value; }
    void removePicture() override { picture = false; }
    void autoFirstResponder() override { ++focusCount; }
    void dismissKeyboard() override { calls.append("dismissKeyboard"); }
    void reloadTable() override { calls.append("reloadTable"); }
    void setSelectItemShown(bool shown) override { selectShown = shown; }
    bool isSending() const override { return sending; }
    bool isLandscape() const override { return false; }
    void showInOverlay(QWidget* view, double seconds) override {
        overlayView = view;
        // The duration becomes part of the logged text, so a fade of 0.75 seconds reads "show
        // 0.75" and one comparison covers both the order and the timing.
        calls.append(QString("show %1").arg(seconds));
    }
    void hideOverlay(double seconds) override {
        overlayView = nullptr;
        calls.append(QString("hide %1").arg(seconds));
    }
    // The host names itself as the view for questions, so a test can recognise it by its address.
    QObject* questionView() override { return this; }
    void hideAccountPicker() override { calls.append("hideAccountPicker"); }

    MessagePtr message = Message::create();
    QString text;
    // No account here has a limit of -1, so a test can put it back and see whether
    // setCurrentMaxLength was called again.
    int maxLength = -1;
    bool edited = false;
    // Starts attached, so that a removal shows as a change to false.
    bool picture = true;
    int focusCount = 0;
    bool selectShown = false;
    bool sending = false;
    QWidget* overlayView = nullptr;
    QStringList calls;
};

// Installs a presenter that records alerts instead of showing them, and makes animations instant,
// so the tests can check results right after a call.
class AccountSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        AlertPresenter::setCurrent(&presenter);
        Animator::setInstant(true);
    }
    void TearDown() override {
        presenter.setAnswerAtOnce(0);
        // Closes whatever alerts the test left open, pressing button 0 until answer reports that
        // none is left.
        while (presenter.answer(0)) {
        }
        TestSupport::settle();  // answers reach the queue on the next turn
        // The presenter is a member and dies with the fixture, so the global pointer to it has to
        // be cleared first.
        AlertPresenter::setCurrent(nullptr);
    }

    // The shipped tiers 3 and 4, and an operator site of service 12 allowing 100 characters.
    void threeAccounts() {
        auto site = std::make_shared<Service>();
        site->setSId(12);
        site->setName("Operatore");
        site->setMaxLength(100);
        site->setCost(2);
        // Saved before the accounts, because the account of this site refers to the service only
        // by its id 12.
        AccountManager::saveService(site);
        classic = save("Classic", 3);
        standard = save("Standard SMS", 4);
        operatorSite = save("Mine", 12);
    }
    // Returns the entry found in the saved list, not the object built here, so the ids compared in
    // the tests are those of stored accounts. The first matching name wins, so each name should be
    // used once per test.
    AccountPtr save(const QString& name, int serviceId) {
        auto account = std::make_shared<Account>();
        account->setName(name);
        account->service()->setSId(serviceId);
        AccountManager::saveAccount(account);
        for (const AccountPtr& stored : AccountManager::accountList()) {
            if (stored->name() == name.trimmed()) {
                return stored;
            }
        }
        return nullptr;
    }

    HeadlessAlertPresenter presenter;
    // These three stay null unless the test calls threeAccounts.
    AccountPtr classic;
    AccountPtr standard;
    AccountPtr operatorSite;
};
}  // namespace

TEST_F(AccountSwitchTest, RowAndPickerNames) {
    threeAccounts();
    // Equal histories for both accounts, so the different names below come from their services and
    // not from the counts.
    for (int i = 0; i < 3; ++i) {
        AccountManager::saveSentMessageInAccountHistory(operatorSite->aId());
        AccountManager::saveSentMessageInAccountHistory(standard->aId());
    }
    EXPECT_EQ(AccountLabels::rowName(*operatorSite), "Mine (3)");
    EXPECT_EQ(AccountLabels::pickerName(*operatorSite), "Mine (3)");
    EXPECT_EQ(AccountLabels::rowName(*standard), "Standard");  // no count below 10
    EXPECT_EQ(AccountLabels::pickerName(*standard), "Standard");

    // "SMS" goes wherever it stands in the row; the picker's name is the service's own.
    Account account;
    account.setName(" Mio SMS\n");
    account.service()->setSId(15);
    account.service()->setCost(2);
    // The second argument is the count to show, so this unsaved account needs no history. Spaces
    // and the line break go along with the word: " Mio SMS\n" leaves "Mio".
    EXPECT_EQ(AccountLabels::rowName(account, 0), "Mio (0)");
    EXPECT_EQ(AccountLabels::pickerName(account, 7), "Mio (7)");
    account.setName("SMS Web");
    // A cost of 0 is spelled out between name and count, whereas the cost of 2 above added
    // nothing.
    account.service()->setCost(0);
    EXPECT_EQ(AccountLabels::rowName(account, 1), "Web 0cent. (1)");
}

TEST_F(AccountSwitchTest, PickerPreselectsTheMessagesAccountAndReadsTheListOnce) {
    threeAccounts();
    AccountPicker picker;
    picker.setMsg(Message::create());
    // Set before the view is first asked for, so that the preselection can find it. The rows
    // follow the order of saving: classic 0, standard 1, operator site 2.
    picker.msg()->setAccount(standard);
    picker.view()->resize(320, 436);
    EXPECT_EQ(picker.title(), "Select account");
    EXPECT_EQ(picker.numberOfComponents(), 1);
    ASSERT_EQ(picker.numberOfRows(), 3);
    EXPECT_EQ(picker.selectedIndex(), 1);
    EXPECT_EQ(picker.pickerView()->currentRow(), 1);
    EXPECT_EQ(picker.selectedAccount()->aId(), standard->aId());
    EXPECT_EQ(picker.titleForRow(2), "Mine (0)");

    picker.pickerView()->setCurrentRow(2);
    EXPECT_EQ(picker.selectedAccount()->aId(), operatorSite->aId());

    // Saved after the picker read its list. The row count must stay at 3, or a row number could
    // come to mean another account while the picker is open.
    save("Later", 4);
    EXPECT_EQ(picker.numberOfRows(), 3);
    EXPECT_FALSE(TestSupport::saveScreenshot(picker.view(), "account-picker").isEmpty());

    // An account that is not in the list preselects the first row.
    AccountPicker other;
    other.setMsg(Message::create());
    // The result is not used; the call has the view built before the selected index is read.
    other.view();
    EXPECT_EQ(other.selectedIndex(), 0);
    // The factory knows the picker by the name "AccountManager", and the caller owns the
    // controller it gets back.
    const std::unique_ptr<ViewController> made(ScreenFactory::create("AccountManager"));
    EXPECT_EQ(made->metaObject()->className(), QString("AccountPicker"));
}

TEST_F(AccountSwitchTest, NoAccountWarnsAndLeavesThePickerOff) {
    FakeHost host;
    AccountSwitch accountSwitch(&host);
    // With no account saved, showAccounts raises the alert and stops before it touches the overlay
    // or the select item.
    accountSwitch.showAccounts();
    EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("MustConfigureAccount")}));
    EXPECT_FALSE(accountSwitch.accountPickerOn());
    EXPECT_EQ(host.overlayView, nullptr);
    EXPECT_FALSE(host.selectShown);
}

TEST_F(AccountSwitchTest, ChoosingAnAccountFixesItAndFollowsItsService) {
    threeAccounts();
    FakeHost host;
    host.message->setAccount(standard);
    // Four characters fit every limit used here, so no question about the length gets in the way.
    host.text = "Ciao";
    AccountSwitch accountSwitch(&host);
    // Passes the limit of the current account's service on to the host: 160 for the standard tier.
    accountSwitch.takeMaxLengthFromMessage();
    EXPECT_EQ(host.maxLength, 160);

    accountSwitch.showAccounts();
    EXPECT_TRUE(accountSwitch.accountPickerOn());
    EXPECT_TRUE(host.selectShown);
    ASSERT_EQ(host.overlayView, accountSwitch.accountPicker()->view());
    EXPECT_EQ(host.calls, QStringList({"dismissKeyboard", "show 0.75"}));

    // The same account only gives the focus back.
    accountSwitch.hideAccountPicker();
    EXPECT_EQ(host.message->account()->aId(), standard->aId());
    EXPECT_FALSE(host.edited);
    EXPECT_TRUE(host.picture);
    EXPECT_FALSE(host.selectShown);

    // The operator site: fixed, the maximum follows, the picture goes.
    accountSwitch.showAccountPicker();
    // Moving the row does not touch the message yet; the choice is applied when the picker is
    // hidden.
    accountSwitch.accountPicker()->pickerView()->setCurrentRow(2);
    // The same choice is closed twice. During the send the picker stays on and the message keeps
    // its account; once sending is false, the second call carries the choice through.
    host.sending = true;
    accountSwitch.hideAccountPicker();  // ignored while a send runs
    EXPECT_TRUE(accountSwitch.accountPickerOn());
    EXPECT_EQ(host.message->account()->aId(), standard->aId());
    host.sending = false;
    accountSwitch.hideAccountPicker();
    EXPECT_FALSE(accountSwitch.accountPickerOn());
    EXPECT_EQ(host.message->account()->aId(), operatorSite->aId());
    EXPECT_EQ(host.message->leastCostRoutingStatus(), LCRStatusFixed);
    EXPECT_TRUE(host.edited);
    EXPECT_EQ(host.maxLength, 100);
    EXPECT_FALSE(host.picture);
    EXPECT_EQ(host.overlayView, nullptr);

    // Back to the standard tier: a picture attached since stays.
    host.picture = true;
    // Applies an account directly, without the picker. The limit goes from 100 back to 160.
    accountSwitch.updateAccount(standard);
    EXPECT_TRUE(host.picture);
    EXPECT_EQ(host.maxLength, 160);
}

// Each case moves from the standard tier with 160 characters to the operator site with 100, which
// neither 200 nor 103 characters fit.
TEST_F(AccountSwitchTest, ATooLongTextAsksFirst) {
    threeAccounts();
    // This character takes two UTF-16 units. In the last case they stand at positions 98 and 99,
    // so a plain cut to 99 units would keep half of it; the cut falls back to 98.
    const QString smile = QString::fromUtf8("😀");
    struct Case {
        const char* what;
        QString text;
        // The index of the button pressed: 0 is Change and 1 is DoNotChange.
        int answer;
        bool changes;
        QString expected;
    } cases[] = {
        {"Change cuts to one fewer than the maximum", QString(200, u'a'), 0, true,
         QString(99, u'a')},
        {"DoNotChange keeps account and text", QString(200, u'a'), 1, false, QString(200, u'a')},
        {"the cut never splits a pair", QString(98, u'a') + smile + "bcd", 0, true,
         QString(98, u'a')},
    };
    for (const Case& c : cases) {
        // A new host and switch for each case, so an account or text changed by one answer does
        // not reach the next case.
        FakeHost host;
        host.message->setAccount(standard);
        host.text = c.text;
        AccountSwitch accountSwitch(&host);
        accountSwitch.takeMaxLengthFromMessage();
        accountSwitch.showAccountPicker();
        accountSwitch.accountPicker()->pickerView()->setCurrentRow(2);
        // Forgets earlier alerts, so the count of one below is the question raised by this hide
        // alone.
        presenter.clear();
        accountSwitch.hideAccountPicker();
        ASSERT_EQ(presenter.shown().size(), 1u) << c.what;
        const HeadlessAlertPresenter::Shown& question = presenter.shown().first();
        EXPECT_TRUE(question.actionSheet);
        EXPECT_EQ(question.title, qtTrId("MessageTooLongForNewAccount"));
        EXPECT_EQ(question.buttonTitles.value(0), qtTrId("Change"));
        EXPECT_EQ(question.buttonTitles.value(question.cancelButtonIndex), qtTrId("DoNotChange"));
        EXPECT_EQ(question.view, &host);
        // Only the answer decides: Change moves the account and cuts the text, DoNotChange leaves
        // both as they were.
        ASSERT_TRUE(presenter.answer(c.answer)) << c.what;
        EXPECT_EQ(host.message->account()->aId(), (c.changes ? operatorSite : standard)->aId())
            << c.what;
        EXPECT_EQ(host.text, c.expected) << c.what;
    }
}

TEST_F(AccountSwitchTest, ForcedSwitchAndRoutingChanges) {
    threeAccounts();
    FakeHost host;
    host.message->setAccount(classic);
    // More than the 100 characters of the operator site, so the same move through the picker would
    // ask first.
    host.text = QString(150, u'a');
    AccountSwitch accountSwitch(&host);
    accountSwitch.takeMaxLengthFromMessage();

    // No receiving account: the current one stays and nothing changes.
    accountSwitch.forceUpdateAccount(nullptr);
    EXPECT_EQ(host.message->account()->aId(), classic->aId());
    EXPECT_EQ(host.message->leastCostRoutingStatus(), LCRStatusAutomatic);
    EXPECT_FALSE(host.edited);

    // The receiving account: fixed at once, no question, no cut.
    accountSwitch.forceUpdateAccount(operatorSite);
    EXPECT_EQ(host.message->account()->aId(), operatorSite->aId());
    EXPECT_EQ(host.message->leastCostRoutingStatus(), LCRStatusFixed);
    EXPECT_EQ(host.maxLength, 100);
    // The text may stay longer than the new limit: 150 characters against 100.
    EXPECT_EQ(host.text.size(), 150);
    EXPECT_TRUE(presenter.shown().isEmpty());

    // Routing moving the message to another service moves the maximum with it.
    host.message->setAccount(standard);
    host.maxLength = -1;
    accountSwitch.accountMayHaveChanged();
    EXPECT_EQ(host.maxLength, 160);
    host.maxLength = -1;
    // The switch remembers the service it last followed, so a second call with the same one does
    // not reach the host and the -1 stays.
    accountSwitch.accountMayHaveChanged();
    EXPECT_EQ(host.maxLength, -1);  // unchanged service: nothing to do
    EXPECT_EQ(host.text.size(), 150);
}

TEST_F(AccountSwitchTest, ATouchEndingOnTheOverlayClosesThePicker) {
    FakeHost host;
    AccountOverlay overlay;
    overlay.resize(320, 436);
    overlay.setParentController(&host);
    AccountPicker picker;
    // Qt passes a mouse event that a widget does not accept on to its parent, so the picker's view
    // has to be a child of the overlay for the touch to arrive there.
    picker.view()->setParent(&overlay);
    picker.view()->setGeometry(overlay.rect());
    overlay.show();
    TestSupport::settle();
    // The list keeps this click for itself, so choosing a row does not close the picker.
    QTest::mouseClick(picker.pickerView()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(host.calls.isEmpty());
    // Above the spinning list: through the picker's clear view to the overlay.
    QTest::mouseClick(picker.view(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(host.calls, QStringList({"hideAccountPicker"}));
}

TEST(AccountSwitchRulesTest, Choices) {
    // Fills in just the id and the limit, the two values that the expected choices differ by.
    auto account = [](int id, int maxLength) {
        auto made = std::make_shared<Account>();
        made->setAId(id);
        made->service()->setMaxLength(maxLength);
        return made;
    };
    using Choice = AccountSwitchRules::Choice;
    // Equal ids settle it before any limit counts: 100 characters against a limit of 10 still ask
    // nothing.
    EXPECT_EQ(AccountSwitchRules::choose(account(1, 160), account(1, 10), 100),
              Choice::SameAccount);
    // No chosen account is treated like choosing the current one.
    EXPECT_EQ(AccountSwitchRules::choose(account(1, 160), nullptr, 100), Choice::SameAccount);
    // The limit itself still fits: 100 characters of 100 apply, 101 ask.
    EXPECT_EQ(AccountSwitchRules::choose(account(1, 160), account(2, 100), 100), Choice::Apply);
    EXPECT_EQ(AccountSwitchRules::choose(account(1, 160), account(2, 100), 101),
              Choice::AskTooLong);
    // A message without an account yet can take one straight away.
    EXPECT_EQ(AccountSwitchRules::choose(nullptr, account(2, 100), 0), Choice::Apply);
    // One fewer than a maximum of 0 would be -1; the cut gives an empty text instead.
    EXPECT_EQ(AccountSwitchRules::cutForAccount("abc", 0), "");
}
