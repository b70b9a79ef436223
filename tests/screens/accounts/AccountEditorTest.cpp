/*
 * Drives the account list, the editor and the service picker inside a phone window, with a fresh
 * database, a credential store in memory and a presenter that records alerts. Leaving the editor
 * is what stores an account, whether by going back or by opening the picker, and only if the
 * account is complete for its service. The tests therefore type into fields, leave, and read the
 * result back through AccountManager and the credential store. Pushes, pops and taps must be
 * settled before the screens are looked at.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "managers/AccountManager.h"
#include "managers/AlertQueue.h"
#include "platform/CredentialStore.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "screens/accounts/AccountCell.h"
#include "screens/accounts/AccountEditor.h"
#include "screens/accounts/AccountList.h"
#include "screens/accounts/AccountListContainer.h"
#include "screens/accounts/AccountListManager.h"
#include "screens/accounts/ServicePicker.h"
#include "screens/blocks/accountpicker/AccountPicker.h"
#include "screens/blocks/editor/MirvoEditorTable.h"
#include "storage/SQLite.h"
#include "support/PointerClick.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// The credential store, alert presenter and animation mode are shared by the whole process. SetUp
// replaces them and TearDown puts neutral ones back, so one test's state does not reach the next.
class AccountEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        Animator::setInstant(true);
        store = std::make_shared<InMemoryCredentialStore>();
        // The fixture and the code under test hold the same store object, which lets a test look
        // at a secret directly or make the store unavailable halfway through.
        CredentialStore::setShared(store);
        AlertQueue::standardAlertQueue()->reset();
        AlertPresenter::setCurrent(&presenter);
        root = new ViewController;
        navigation = new NavigationController(root);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
    }
    void TearDown() override {
        // Alerts still open are answered until none is left, since an answer can let the next one
        // in the queue come up.
        presenter.setAnswerAtOnce(0);
        while (presenter.answer(0)) {
        }
        // The screens go first and pending events run while the presenter is still set. Only then
        // is the presenter detached, because it is a fixture member and the shared pointer to it
        // must not outlive the fixture.
        delete navigation;
        TestSupport::settle();
        AlertPresenter::setCurrent(nullptr);
        CredentialStore::setShared(std::make_shared<InMemoryCredentialStore>());
        Animator::setInstant(false);
    }
    // Returns void because the ASSERT macros need it. A failed assertion leaves only this helper,
    // and the calling test goes on.
    static void addService(int id, const QString& name, const QString& optionals) {
        auto service = std::make_shared<Service>();
        service->setSId(id);
        service->setName(name);
        service->setOptionals(optionals);
        ASSERT_GE(AccountManager::saveService(service), 0);
    }
    // Animations are brought to their end before events are processed, so that events posted by
    // their completion are handled in the same call.
    void settle() {
        Animator::finishAll();
        TestSupport::settle();
    }
    // The expectation does not stop the function, as a fatal assertion cannot be used where a
    // value is returned. The navigation controller takes the screen over with the push.
    AccountListContainer* openList() {
        auto* list =
            qobject_cast<AccountListContainer*>(ScreenFactory::create("AccountListContainer"));
        EXPECT_NE(list, nullptr);
        navigation->pushViewController(list, false);
        settle();
        return list;
    }
    // Null when another screen is on top, so the tests also use it to check that an editor really
    // opened.
    AccountEditor* topEditor() const {
        return qobject_cast<AccountEditor*>(navigation->topViewController());
    }
    // Needs an editor on top. The field is looked up by tag at each call and not kept, because a
    // change of service can replace the rows.
    void type(int tag, const QString& text) {
        TextField* field = topEditor()->fieldWithTag(tag);
        ASSERT_NE(field, nullptr) << tag;
        field->setText(text);
    }
    // Pops without animation. For an editor on top this is also the save: no separate store step
    // follows in the tests.
    void back() {
        navigation->popViewControllerAnimated(false);
        settle();
    }
    // Reads the rows from the table's model, not from widgets, so rows scrolled out of sight count
    // too. The table must have at least one section.
    static QList<int> shownCellTags(AccountEditor* editor) {
        QList<int> tags;
        for (const EditorRow& row : editor->editorTable()->sections().first().list) {
            tags << row.cellTag;
        }
        return tags;
    }
    // "Home" of service 12, anna with the password "pw-1"; its id.
    static int storeHomeAccount() {
        // Service 12 must have been added before. A refused save gives 0, which is no valid id, so
        // callers check for a value above 0 before they go on.
        auto account = std::make_shared<Account>();
        account->setService(AccountManager::serviceWithId(12));
        account->setName("Home");
        account->setUsername("anna");
        account->setPassword("pw-1");
        return AccountManager::saveAccount(account) >= 0 ? account->aId() : 0;
    }
    // A label on screen shows exactly the text.
    bool shownOnScreen(const QString& text) {
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            // isVisible() is false for a label whose screen is hidden, so a leftover text on a
            // screen below the top one does not satisfy the check.
            if (label->isVisible() && label->text() == text) {
                return true;
            }
        }
        return false;
    }
    // Counts what AccountManager lists, independent of what a list screen currently shows.
    static int accountRows() { return int(AccountManager::editableAccountList().size()); }

    PhoneWindow window;
    HeadlessAlertPresenter presenter;
    std::shared_ptr<InMemoryCredentialStore> store;
    ViewController* root = nullptr;
    NavigationController* navigation = nullptr;
};
}  // namespace

TEST_F(AccountEditorTest, AnAccountIsCreatedEditedAndOfferedToThePicker) {
    addService(12, "Operator site", "u&p");
    addService(14, "Operator with sender", "u&p&b");
    AccountListContainer* list = openList();
    EXPECT_EQ(list->title(), qtTrId("OperatorsWebSites"));
    EXPECT_EQ(list->editBtn()->text(), qtTrId("Delete"));
    list->newBtn()->trigger();
    settle();
    AccountEditor* editor = topEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->title(), qtTrId("NewServiceAccount"));
    EXPECT_EQ(editor->navigationItem()->leftBarButtonItem()->title(), qtTrId("Back"));
    // A new account starts on the first operator service, with its rows.
    EXPECT_EQ(editor->account()->service()->sId(), 12);
    EXPECT_EQ(shownCellTags(editor), (QList<int>{301, 302, 303, 304}));
    EXPECT_EQ(editor->fieldWithTag(203)->echoMode(), QLineEdit::Password);
    // The markup in the name is deliberate input: it has to come back letter for letter from the
    // database and from the list's label, which would differ if the tags were interpreted or
    // stripped.
    type(201, "Home <b>site</b>");
    type(202, "anna");
    type(203, "pw-1");
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "account-editor").isEmpty());
    // Uses the editor's own Back button where other tests pop directly; both ways out must store
    // the account.
    editor->backBtn()->trigger();
    settle();

    ASSERT_EQ(accountRows(), 1);
    const AccountPtr stored = AccountManager::editableAccountList().first();
    EXPECT_EQ(stored->name(), "Home <b>site</b>");
    EXPECT_EQ(stored->username(), "anna");
    EXPECT_EQ(stored->password(), "pw-1");
    EXPECT_EQ(store->get(CredentialStore::accountKey(stored->aId())).secret, "pw-1");
    // The password is in the credential store only.
    const SQLite::Rows rows =
        SQLite::read("SELECT password FROM accounts WHERE id = ?1", {stored->aId()});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows.first().value("password").isEmpty());

    // The list shows the name as it was typed, markup and all.
    TableView* table = list->aList()->tableView();
    auto* cell = qobject_cast<AccountCell*>(table->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), QString("Account_%1").arg(stored->aId()));
    EXPECT_EQ(cell->nameLbl()->textFormat(), Qt::PlainText);
    EXPECT_EQ(cell->nameLbl()->text(), stored->completeName());
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "account-list").isEmpty());

    // Its details button opens it again; a later leave updates the same row.
    cell->accessoryButton()->click();
    settle();
    editor = topEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->title(), qtTrId("EditServiceAccount"));
    EXPECT_TRUE(editor->editorTable()->sections().first().list.at(1).hideArrow);
    EXPECT_EQ(editor->fieldWithTag(202)->text(), "anna");
    type(201, "Office");
    back();
    ASSERT_EQ(accountRows(), 1);
    EXPECT_EQ(AccountManager::editableAccountList().first()->aId(), stored->aId());
    EXPECT_EQ(AccountManager::editableAccountList().first()->name(), "Office");

    // The composer's account picker offers it.
    AccountPicker picker;
    QStringList offered;
    for (const AccountPtr& account : picker.accountList()) {
        offered << account->name();
    }
    EXPECT_TRUE(offered.contains("Office")) << offered.join(", ").toStdString();
}

TEST_F(AccountEditorTest, OnlyAnAccountCompleteForItsServiceIsStored) {
    addService(12, "Operator site", "u&p");
    addService(16, "Sender only", "b");
    const struct {
        int serviceId;
        const char* name;
        const char* user;
        const char* password;
        bool stored;
    } cases[] = {
        {12, "", "anna", "pw", false},
        {12, "Home", "", "pw", false},
        {12, "Home", "anna", "", false},
        // A service without login rows needs only the name.
        {16, "Sender", "", "", true},
    };
    for (const auto& c : cases) {
        // A fresh database for each case makes the row count 0 or 1 by that case alone. It also
        // drops the services, which is why both are added again.
        TestSupport::freshDatabase();
        addService(12, "Operator site", "u&p");
        addService(16, "Sender only", "b");
        auto account = std::make_shared<Account>();
        // The service is set before the editor gets the account, so the rows are built for it.
        // Otherwise a new account would start on the first service, 12.
        account->setService(AccountManager::serviceWithId(c.serviceId));
        auto* editor = qobject_cast<AccountEditor*>(ScreenFactory::create("AccountEditor"));
        ASSERT_NE(editor, nullptr);
        editor->setAccount(account);
        navigation->pushViewController(editor, false);
        settle();
        type(201, c.name);
        // Service 16 has optionals "b" and so no field 202; typing there would fail the test
        // inside the helper.
        if (editor->fieldWithTag(202)) {
            type(202, c.user);
            type(203, c.password);
        }
        back();
        EXPECT_EQ(accountRows(), c.stored ? 1 : 0) << c.serviceId << c.name << c.user;
        // An incomplete account is dropped silently on leaving, without an alert.
        EXPECT_TRUE(presenter.shown().isEmpty());
    }
}

TEST_F(AccountEditorTest, ThePickerChangesTheServiceAndTheRowsFollowIt) {
    addService(12, "Operator site", "u&p");
    addService(14, "Operator with sender", "u&p&b");
    auto* editor = qobject_cast<AccountEditor*>(ScreenFactory::create("AccountEditor"));
    ASSERT_NE(editor, nullptr);
    navigation->pushViewController(editor, false);
    settle();
    type(201, "Home");
    type(202, "anna");
    type(203, "pw");
    // The SMS type row names the service, without the cost the pickers add to free ones.
    const auto shownType = [&]() { return editor->editorTable()->sections().first().list.at(1); };
    EXPECT_EQ(shownType().rightLabel, "Operator site");
    EXPECT_TRUE(shownOnScreen("Operator site"));
    // Section 0, row 1 is the cell with tag 302, the SMS type; tapping it opens the picker.
    editor->editorTable()->tableView()->tapRowAtIndexPath({0, 1});
    settle();
    auto* picker = qobject_cast<ServicePicker*>(navigation->topViewController());
    ASSERT_NE(picker, nullptr);
    // The flag is already set when the picker opens, before another service has been chosen.
    EXPECT_TRUE(editor->serviceUpdated());
    EXPECT_EQ(editor->navigationItem()->backBarButtonItem()->title(), qtTrId("Back"));
    EXPECT_FALSE(editor->editorTable()->tableView()->indexPathForSelectedRow().has_value());
    // Pushing the picker left the editor: the complete new account is in, with its id.
    ASSERT_EQ(accountRows(), 1);
    // The id is kept to show later that the next leave updates this row: one account must remain,
    // and it must be found under the same id.
    const int id = editor->account()->aId();
    EXPECT_GT(id, 0);
    EXPECT_EQ(picker->title(), qtTrId("SelectService"));
    ASSERT_EQ(picker->servicePicker()->count(), 2);
    EXPECT_EQ(picker->servicePicker()->currentRow(), 0);
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "service-picker").isEmpty());
    // Moving the current row is the whole choice. The editor's account has service 14 at once,
    // while the visible rows follow only when the editor returns.
    picker->servicePicker()->setCurrentRow(1);
    EXPECT_EQ(editor->account()->service()->sId(), 14);
    back();
    EXPECT_EQ(shownCellTags(editor), (QList<int>{301, 302, 303, 304, 305}));
    EXPECT_EQ(shownType().rightLabel, "Operator with sender");
    EXPECT_TRUE(shownOnScreen("Operator with sender"));
    // Field 204 exists only now: service 14 has "u&p&b", and its "b" brought the fifth row.
    type(204, "3331234567");
    back();
    ASSERT_EQ(accountRows(), 1);
    const AccountPtr stored = AccountManager::accountWithId(id);
    EXPECT_EQ(stored->service()->sId(), 14);
    EXPECT_EQ(stored->senderPhoneNumber(), "3331234567");
}

// A service without login rows and back again: the login stays, in the account and in the
// credential store, all the way through.
TEST_F(AccountEditorTest, AServiceThatHidesTheLoginRowsKeepsTheStoredLogin) {
    addService(12, "Operator site", "u&p");
    addService(16, "Sender only", "b");
    const int id = storeHomeAccount();
    ASSERT_GT(id, 0);
    auto* editor = qobject_cast<AccountEditor*>(ScreenFactory::create("AccountEditor"));
    ASSERT_NE(editor, nullptr);
    editor->setAccount(AccountManager::accountWithId(id));
    navigation->pushViewController(editor, false);
    settle();
    // One full round: the tap leaves the editor and stores the account with the service it has at
    // that moment, the new row changes the service, and going back rebuilds the rows. A failed
    // assertion in here ends only the lambda.
    const auto pick = [&](int row) {
        editor->editorTable()->tableView()->tapRowAtIndexPath({0, 1});
        settle();
        auto* picker = qobject_cast<ServicePicker*>(navigation->topViewController());
        ASSERT_NE(picker, nullptr);
        picker->servicePicker()->setCurrentRow(row);
        back();
    };
    pick(1);
    // Fields 202 and 203 are gone now, so the next save cannot take the login from the screen; it
    // has to keep what the account already holds.
    EXPECT_EQ(shownCellTags(editor), (QList<int>{301, 302, 305}));
    // Leaving for the picker stores the account on the service without login rows.
    pick(0);
    EXPECT_EQ(AccountManager::accountWithId(id)->username(), "anna");
    EXPECT_EQ(store->get(CredentialStore::accountKey(id)).secret, "pw-1");
    EXPECT_EQ(topEditor()->fieldWithTag(202)->text(), "anna");
    EXPECT_EQ(topEditor()->fieldWithTag(203)->text(), "pw-1");
    back();
    const AccountPtr stored = AccountManager::accountWithId(id);
    EXPECT_EQ(stored->service()->sId(), 12);
    EXPECT_EQ(stored->username(), "anna");
    EXPECT_EQ(stored->password(), "pw-1");
}

// The store's entry changes only for a password the user typed: a field left as it came (empty
// when the store could not be read) writes nothing over it, and the other edits are stored.
TEST_F(AccountEditorTest, OnlyATypedPasswordReachesTheCredentialStore) {
    addService(12, "Operator site", "u&p");
    const int id = storeHomeAccount();
    ASSERT_GT(id, 0);
    // An unavailable store would otherwise call its notifier; an empty one keeps the locked reads
    // below quiet.
    CredentialStore::setUnavailableNotifier([] {});
    const struct {
        const char* typed;  // nullptr: the field is left alone
        const char* kept;
    } cases[] = {{nullptr, "pw-1"}, {"pw-2", "pw-2"}};
    // The order matters: the untouched round must still find "pw-1", which the second round
    // replaces with "pw-2".
    for (const auto& c : cases) {
        // Read while the store is locked, stored after it came back.
        store->setAvailable(false);
        // The account remembers that its password could not be read, and still does so once the
        // store is back. That tells an empty field which was never filled from one the user
        // emptied.
        const AccountPtr read = AccountManager::accountWithId(id);
        ASSERT_TRUE(read->passwordUnavailable());
        store->setAvailable(true);
        auto* editor = qobject_cast<AccountEditor*>(ScreenFactory::create("AccountEditor"));
        ASSERT_NE(editor, nullptr);
        editor->setAccount(read);
        navigation->pushViewController(editor, false);
        settle();
        // The name changes in both rounds, to "Home untouched" and "Home pw-2", which proves that
        // the leave did store the account even when the password was left alone.
        type(201, QString("Home ") + (c.typed ? c.typed : "untouched"));
        if (c.typed) {
            type(203, c.typed);
        }
        back();
        const char* label = c.typed ? c.typed : "untouched";
        EXPECT_EQ(store->get(CredentialStore::accountKey(id)).secret, c.kept) << label;
        EXPECT_EQ(AccountManager::accountWithId(id)->name(), QString("Home ") + label);
    }
}

TEST_F(AccountEditorTest, WithoutOperatorServicesNoEditorOpens) {
    AccountListContainer* list = openList();
    // No service has been added, so there is nothing a new account could start on; the list stays
    // on top and an alert explains it.
    list->newBtn()->trigger();
    settle();
    EXPECT_EQ(navigation->topViewController(), list);
    ASSERT_EQ(presenter.shown().size(), 1);
    EXPECT_EQ(presenter.shown().last().message, qtTrId("UpdateServicesFirst"));
    presenter.answer(0);

    // An editor that another screen opens anyway goes back, telling the user why.
    auto* editor = qobject_cast<AccountEditor*>(ScreenFactory::create("AccountEditor"));
    ASSERT_NE(editor, nullptr);
    QPointer<AccountEditor> gone(editor);
    navigation->pushViewController(editor, false);
    settle();
    // Settled twice because the editor goes back by itself: the first pass covers its arrival, the
    // second whatever that return still has to finish.
    settle();
    EXPECT_EQ(navigation->topViewController(), list);
    EXPECT_EQ(presenter.shown().last().message, qtTrId("UpdateServicesFirst"));
    EXPECT_EQ(accountRows(), 0);
}

TEST_F(AccountEditorTest, ACatalogueUpdateUnderTheEditorLeavesItOnAValidService) {
    addService(12, "Operator site", "u&p");
    addService(14, "Operator with sender", "u&p&b");
    auto* editor = qobject_cast<AccountEditor*>(ScreenFactory::create("AccountEditor"));
    ASSERT_NE(editor, nullptr);
    navigation->pushViewController(editor, false);
    settle();
    editor->editorTable()->tableView()->tapRowAtIndexPath({0, 1});
    settle();
    ASSERT_NE(qobject_cast<ServicePicker*>(navigation->topViewController()), nullptr);
    // While the picker is shown, service 12 leaves the catalogue and 14 loses its sender row.
    SQLite::writeQuery("DELETE FROM services WHERE id = 12");
    SQLite::writeQuery("UPDATE services SET optionals = 'u&p' WHERE id = 14");
    back();
    // The chosen service 12 no longer exists, so the editor falls back to 14. Its rows come from
    // the changed optionals "u&p", hence no cell 305, although 14 had a sender row when the editor
    // opened.
    EXPECT_EQ(editor->account()->service()->sId(), 14);
    EXPECT_EQ(shownCellTags(editor), (QList<int>{301, 302, 303, 304}));
}

TEST_F(AccountEditorTest, DeletingARowRemovesTheAccountAndItsPassword) {
    addService(12, "Operator site", "u&p");
    // Two accounts with different passwords, "pw-Home" and "pw-Office", so that a delete can be
    // seen to take one and leave the other.
    for (const char* name : {"Home", "Office"}) {
        auto account = std::make_shared<Account>();
        account->setService(AccountManager::serviceWithId(12));
        account->setName(name);
        account->setUsername("anna");
        account->setPassword(QString("pw-") + name);
        ASSERT_GE(AccountManager::saveAccount(account), 0);
    }
    const int homeId = AccountManager::editableAccountList().first()->aId();
    ASSERT_TRUE(store->get(CredentialStore::accountKey(homeId)).found());
    AccountListContainer* list = openList();
    TableView* table = list->aList()->tableView();
    ASSERT_EQ(table->numberOfRowsInSection(0), 2);
    list->toggleListEdit();
    EXPECT_TRUE(table->isEditing());
    EXPECT_EQ(list->editBtn()->text(), qtTrId("Done"));
    // A delete the store refuses keeps the row and the password, and says so.
    ASSERT_GE(SQLite::writeQuery("CREATE TEMP TRIGGER refuse BEFORE DELETE ON main.accounts "
                                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END"),
              0);
    // Earlier alerts are cleared so that the list compared below holds just the one caused by the
    // refused delete.
    presenter.clear();
    // Calls what the table's delete control would call. The trigger aborts the DELETE, so the
    // password must not be gone by then: an account that stays without its secret could no longer
    // log in.
    list->aList()->commitEditingStyle(table, TableViewCellEditingStyleDelete, {0, 0});
    settle();
    EXPECT_EQ(presenter.shownMessages(), QStringList({qtTrId("AccountNotDeleted")}));
    EXPECT_EQ(table->numberOfRowsInSection(0), 2);
    EXPECT_EQ(list->aList()->accountList().size(), 2);
    EXPECT_TRUE(AccountManager::accountWithId(homeId));
    EXPECT_TRUE(store->get(CredentialStore::accountKey(homeId)).found());
    // The drop has to succeed, or the second delete would be refused like the first.
    ASSERT_GE(SQLite::writeQuery("DROP TRIGGER refuse"), 0);
    list->aList()->commitEditingStyle(table, TableViewCellEditingStyleDelete, {0, 0});
    settle();
    // The table view, the list's own array, the database and the credential store must all agree
    // after the delete; a row count that differs from the array would break later row lookups.
    EXPECT_EQ(table->numberOfRowsInSection(0), 1);
    EXPECT_EQ(list->aList()->accountList().size(), 1);
    EXPECT_EQ(accountRows(), 1);
    EXPECT_FALSE(AccountManager::accountWithId(homeId));
    EXPECT_FALSE(store->get(CredentialStore::accountKey(homeId)).found());
    list->toggleListEdit();
    EXPECT_EQ(list->editBtn()->text(), qtTrId("Delete"));
    EXPECT_FALSE(table->isEditing());
}

TEST(AccountScreenNamesTest, AccountListIsTheAccountTabAndNoNameIsClaimedTwice) {
    TestSupport::freshDatabase();
    EXPECT_EQ(ScreenFactory::builtInNamesRegisteredTwice(), QStringList());
    // The name "AccountList" gives an AccountListManager, not the AccountList class. No navigation
    // controller takes these screens over, so the test owns them.
    std::unique_ptr<ViewController> tab(ScreenFactory::create("AccountList"));
    EXPECT_NE(qobject_cast<AccountListManager*>(tab.get()), nullptr);
    // The table inside the operator-site list is its container's own.
    std::unique_ptr<ViewController> container(ScreenFactory::create("AccountListContainer"));
    auto* list = qobject_cast<AccountListContainer*>(container.get());
    ASSERT_NE(list, nullptr);
    // Asking for the view makes the container load it; the inner list is looked at only after
    // that.
    list->view();
    ASSERT_NE(list->aList(), nullptr);
    // As a child of the container the inner list is deleted with it and needs no owner of its own.
    EXPECT_EQ(list->aList()->parent(), list);
}

TEST_F(AccountEditorTest, TheSenderNumberStaysAboveTheKeyboardAndClearOfItsLabel) {
    addService(14, "Operator with sender", "u&p&b");
    openList()->newBtn()->trigger();
    settle();
    AccountEditor* editor = topEditor();
    ASSERT_NE(editor, nullptr);
    for (int orientation : {InterfaceOrientationPortrait, InterfaceOrientationLandscapeRight}) {
        window.setOrientation(orientation);
        settle();
        TextField* sender = editor->fieldWithTag(204);
        ASSERT_NE(sender, nullptr) << orientation;
        // Clicks like a pointer instead of setting the focus in code, so the keyboard comes up and
        // the table has to move the field the way it does for a user.
        TestSupport::clickAsPointer(sender);
        settle();
        ASSERT_TRUE(window.isKeyboardUp()) << orientation;
        QTest::keyClicks(sender, "3331234567");
        settle();
        // The keyboard covers the bottom of the window. In a window 480 high with a keyboard of
        // 216 the band would start at 264, and the field's last pixel row could be at most 263, as
        // QRect::bottom() is inclusive.
        const int bandTop = window.height() - PhoneWindow::keyboardHeightFor(orientation);
        const int barBottom = navigation->view()->mapTo(&window, QPoint(0, 0)).y() +
                              navigation->navigationBar()->height();
        const QRect shown(sender->mapTo(&window, QPoint(0, 0)), sender->size());
        EXPECT_GE(shown.top(), barBottom) << orientation;
        EXPECT_LT(shown.bottom(), bandTop) << orientation;
        if (orientation == InterfaceOrientationPortrait) {
            TestSupport::saveScreenshot(&window, "account-editor-sender-keyboard");
        }
        // The keyboard goes down before the next orientation, so the next click has to raise it
        // again.
        sender->resignFirstResponder();
        settle();
        // The label's text ends before the value begins.
        auto* label = sender->parentWidget()->findChild<QLabel*>("editorLabel");
        ASSERT_NE(label, nullptr);
        // Measures the text and not the label's width, which may be larger. A label at 10 with a
        // text 90 wide needs the field to start at 100 or later.
        EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()), sender->x())
            << label->text().toStdString();
        EXPECT_EQ(sender->text(), "3331234567");
        // Emptied for the next orientation; otherwise the typed digits would be added to the old
        // ones and the comparison above would fail.
        sender->clear();
    }
    TestSupport::saveScreenshot(&window, "account-editor-sender-landscape");
    window.setOrientation(InterfaceOrientationPortrait);
}
