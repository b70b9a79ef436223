/*
 * Drives the composer's recipient and account rows with simulated keys and clicks and checks what
 * reaches the message. Typed or picked numbers go from the text field through ContactCell into the
 * message's receivers and come back as balloons, while a special number's status goes up to the
 * owner, which hands it down to the table and its rows. Address book, special numbers and prefixes
 * are set through static calls, so the fixture fills them before the table is loaded and clears
 * them afterwards. Two further tests cover the row geometry and the paged search list without that
 * fixture.
 */
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/MessageType.h"
#include "model/MirvoContact.h"
#include "model/ServiceId.h"
#include "platform/InMemoryAddressBook.h"
#include "platform/ui/ViewController.h"
#include "screens/blocks/accountpicker/AccountLabels.h"
#include "screens/blocks/recipients/ContactBalloon.h"
#include "screens/blocks/recipients/ContactListContainer.h"
#include "screens/composer/ContactCell.h"
#include "screens/composer/ContactSearchCell.h"
#include "screens/composer/ContactSearchList.h"
#include "screens/composer/MessageComposerTable.h"
#include "screens/composer/RecipientRules.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// The composer as its table's rows see it.
class FakeComposer : public QObject, public ComposerTableOwner {
public:
    void setEdited(bool edited) override { calls.append(QString("setEdited %1").arg(edited)); }
    // Passing the status back to the table is how the account row learns of a special number typed
    // in the recipients row. The table pointer must therefore be set before such a number is
    // added.
    void updateSpecialNumberStatus(int status) override {
        statuses.append(status);
        table->updateSpecialNumberStatus(status);
    }
    void sendMessage() override { calls.append("sendMessage"); }
    void showAccounts() override { calls.append("showAccounts"); }
    void forceUpdateAccount(const AccountPtr& account) override {
        calls.append("forceUpdateAccount");
    }
    void accountRowReloaded() override {
        ++rowReloads;
        if (reloadFromInside) {
            table->reloadTable();  // asked for during the reload
        }
    }
    ViewController* composerController() override { return &screen; }

    ViewController screen;
    MessageComposerTable* table = nullptr;
    QStringList calls;
    QList<int> statuses;
    int rowReloads = 0;
    bool reloadFromInside = false;
};

class ContactCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        MirvoContact::resetClassState();
        MirvoContact::initPrefixList();
        SpecialNumbersManager::reset();
        // 4242 carries service 1 and locks the recipients; 4343 carries service 0 and does not, so
        // being listed is not enough to lock.
        SpecialNumbersManager::saveSpecialNumbers(
            {{{"number", "4242"}, {"label", "Oroscopo"}, {"service", "1"}},
             {{"number", "4343"}, {"label", "Meteo"}, {"service", "0"}}});
        book = std::make_shared<InMemoryAddressBook>();
        book->addPerson("Anna", "Rossi", "ACME",
                        {{"mobile", "333 123 4567"}, {"work", "06 1234567"}});
        book->addPerson("Bruno", "Bianchi", QString(), {{"mobile", "3471112233"}});
        book->addPerson(QString(), QString(), "ACME", {{"main", "02 5550101"}});
        // The factory captures the fixture, so TearDown() has to replace it before the object is
        // gone.
        AddressBook::setFactory([this] { return book; });

        auto account = std::make_shared<Account>();
        account->setName("Standard");
        account->service()->setSId(ServiceIdStandard);
        account->service()->setMaxLength(160);
        message = Message::create();
        message->editAccount(account, LCRStatusFixed);

        composer.table = &table;
        composer.screen.view()->resize(320, 436);
        table.setParentContainer(&composer);
        table.setMsg(message);
        table.tableView()->setParent(composer.screen.view());
        table.tableView()->setGeometry(0, 0, 320, 200);
        // The view is shown and events are settled before a key is sent, since a hidden widget
        // cannot hold the keyboard focus that several checks read.
        composer.screen.view()->show();
        table.reloadTable();
        TestSupport::settle();
    }
    void TearDown() override {
        AddressBook::setFactory({});
        SpecialNumbersManager::reset();
        MirvoContact::resetClassState();
    }

    ContactCell* row() { return table.contactsCell(); }
    void type(const QString& text) {
        row()->phoneNumberTf()->setFocus();
        QTest::keyClicks(row()->phoneNumberTf(), text);
    }
    void addTyped(const QString& number) {
        type(number);
        row()->addContactFromTextField();
    }
    // Read from the message and not from the balloons, so the checks show what was really stored.
    // It follows the fixture's message only, even after setMsg() has given the table another.
    QStringList receivers() const {
        QStringList numbers;
        for (const ContactPtr& contact : message->receivers()) {
            numbers.append(contact->storedPhoneNumber());
        }
        return numbers;
    }
    // Taps the balloon and presses backspace in the hidden view, as a user deletes it.
    void deleteBalloon(int index) {
        ContactBalloon* balloon = row()->contactsView()->balloonList().at(index);
        QTest::mouseClick(balloon, Qt::LeftButton, {}, QPoint(5, 5));
        // A fatal check in a helper returns from the helper only; the calling test goes on, with
        // the balloon still there.
        ASSERT_TRUE(row()->hiddenTf()->hasFocus());
        QTest::keyClick(row()->hiddenTf(), Qt::Key_Backspace);
    }

    std::shared_ptr<InMemoryAddressBook> book;
    MessagePtr message;
    FakeComposer composer;
    // Declared after composer, so it is destroyed first, while the owner it was given and the
    // parent of its view still exist.
    MessageComposerTable table;
};
}  // namespace

TEST_F(ContactCellTest, TypedNumbersBecomeBalloonsAndReturnSends) {
    EXPECT_EQ(row()->cellHeight(), 60);
    EXPECT_EQ(row()->phoneNumberTf()->y(), 0);
    EXPECT_GT(row()->phoneNumberTf()->x(), 10);  // right of "To:"

    type("3331234567");
    // Return does two things: the number still in the field is added as a recipient, and the
    // composer is asked to send.
    QTest::keyClick(row()->phoneNumberTf(), Qt::Key_Return);
    EXPECT_EQ(receivers(), QStringList({"3331234567"}));
    EXPECT_TRUE(composer.calls.contains("sendMessage"));
    EXPECT_TRUE(row()->phoneNumberTf()->text().isEmpty());
    EXPECT_EQ(row()->contactsView()->balloonList().size(), 1);
    // One balloon leaves the contacts area 60 high and moves the field below it, to y = 60; the
    // field's line adds 35, which gives 95.
    EXPECT_EQ(row()->cellHeight(), 95);
    EXPECT_EQ(row()->phoneNumberTf()->geometry().topLeft(), QPoint(10, 60));
    EXPECT_EQ(table.heightForRowAtIndexPath(table.tableView(), {0, 0}), 95);

    // An invalid number is dropped without a word when the field is left.
    type("12ab");
    row()->phoneNumberTf()->clearFocus();
    EXPECT_TRUE(row()->phoneNumberTf()->text().isEmpty());
    EXPECT_EQ(receivers().size(), 1);

    // The same number again is refused.
    addTyped("+39 333 1234567");
    EXPECT_EQ(receivers().size(), 1);
}

TEST_F(ContactCellTest, TypeAheadListsTheMatchingNumbersUnderTheRow) {
    type("A");
    ContactSearchList* list = row()->visibleSearchList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->tableView()->parentWidget(), composer.screen.view());
    // The list starts directly under the 60 high row and ends at 60 + 141 = 201, the same bottom
    // edge RecipientRulesTest expects.
    EXPECT_EQ(list->tableView()->geometry(), QRect(0, 60, 320, 141));
    type("n");
    ASSERT_NE(row()->visibleSearchList(), nullptr);
    // The hits are Anna's two numbers, one row each. Bianchi also contains "an" but is not listed,
    // so a match inside a word does not count.
    ASSERT_EQ(list->contactList().size(), 2);
    auto* first =
        qobject_cast<ContactSearchCell*>(list->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nameLbl()->text(), "Anna Rossi (ACME)");
    EXPECT_EQ(first->phoneLbl()->text(), "3331234567");
    EXPECT_EQ(first->nameLbl()->textFormat(), Qt::PlainText);
    EXPECT_FALSE(TestSupport::saveScreenshot(composer.screen.view(), "type-ahead-list").isEmpty());

    // Back to empty hides the list; a number searches nothing.
    QTest::keyClick(row()->phoneNumberTf(), Qt::Key_Backspace);
    QTest::keyClick(row()->phoneNumberTf(), Qt::Key_Backspace);
    EXPECT_EQ(row()->visibleSearchList(), nullptr);
    type("3");
    EXPECT_EQ(row()->visibleSearchList(), nullptr);
    QTest::keyClick(row()->phoneNumberTf(), Qt::Key_Backspace);
    type("zz");
    EXPECT_EQ(row()->visibleSearchList(), nullptr);  // no match, no list
    row()->phoneNumberTf()->clear();

    // A touch on a row adds that number; the keyboard stays in the field.
    type("acme");
    ASSERT_NE(row()->visibleSearchList(), nullptr);
    // The company name matches too: Anna's two numbers and the nameless ACME entry make three. The
    // list pointer dates from the first letter typed, so the row has to reuse its list after
    // hiding it.
    ASSERT_EQ(list->contactList().size(), 3);
    list->tableView()->tapRowAtIndexPath({0, 2});
    EXPECT_EQ(receivers(), QStringList({"025550101"}));
    EXPECT_EQ(message->receivers().first()->screenName(), " (ACME)");
    EXPECT_EQ(row()->visibleSearchList(), nullptr);
    EXPECT_TRUE(row()->phoneNumberTf()->text().isEmpty());
    EXPECT_TRUE(row()->phoneNumberTf()->hasFocus());
}

TEST_F(ContactCellTest, ASpecialNumberLocksTheRowUntilItIsRemoved) {
    addTyped("3331234567");
    addTyped("3471112233");
    addTyped("4242");
    EXPECT_EQ(receivers(), QStringList({"3331234567", "3471112233", "4242"}));
    EXPECT_EQ(composer.statuses, QList<int>({1}));
    EXPECT_TRUE(composer.calls.contains("forceUpdateAccount"));
    EXPECT_EQ(row()->specialNumberStatus(), 1);
    EXPECT_EQ(table.accountCell()->specialNumberStatus(), 1);

    addTyped("3209998877");
    EXPECT_EQ(receivers().size(), 3);  // refused while the special number is there

    // Removing an ordinary recipient keeps the row locked.
    deleteBalloon(0);
    EXPECT_EQ(receivers(), QStringList({"3471112233", "4242"}));
    EXPECT_EQ(composer.statuses.last(), 1);
    EXPECT_TRUE(composer.calls.contains("setEdited 1"));
    EXPECT_TRUE(row()->phoneNumberTf()->hasFocus());
    EXPECT_EQ(row()->contactsView()->balloonList().size(), 2);
    addTyped("3209998877");
    EXPECT_EQ(receivers().size(), 2);

    // Removing the special number unlocks it.
    deleteBalloon(1);
    EXPECT_EQ(receivers(), QStringList({"3471112233"}));
    EXPECT_EQ(composer.statuses.last(), 0);
    addTyped("3209998877");
    EXPECT_EQ(receivers().size(), 2);

    // A special number without a service id does not lock.
    addTyped("4343");
    addTyped("3339990000");
    EXPECT_EQ(receivers().size(), 4);

    // A message handed to the row brings its own status.
    auto special = Message::create();
    // The contact is put in directly, without the typing path, so the status has to be worked out
    // from the message's recipients when it is handed over.
    special->addContact(MirvoContact::create("4242"));
    row()->setMessage(special);
    EXPECT_EQ(row()->specialNumberStatus(), 1);
}

TEST_F(ContactCellTest, BackspaceOnAnUnselectedBalloonRemovesNothing) {
    addTyped("3331234567");
    ContactBalloon* balloon = row()->contactsView()->balloonList().first();
    QTest::mouseClick(balloon, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(balloon, Qt::LeftButton, {}, QPoint(5, 5));  // let go again
    EXPECT_FALSE(balloon->selected());
    // The second tap cleared the selection, so focus is given by hand: the key reaches the hidden
    // field with no balloon chosen for deletion.
    row()->hiddenTf()->setFocus();
    QTest::keyClick(row()->hiddenTf(), Qt::Key_Backspace);
    QTest::keyClicks(row()->hiddenTf(), "x");
    EXPECT_EQ(receivers().size(), 1);
    // Neither key changes the field: it keeps its single dot, and the x is swallowed.
    EXPECT_EQ(row()->hiddenTf()->text(), ".");
}

TEST_F(ContactCellTest, ATouchRightOfTheRowOpensThePicker) {
    QWidget* content = row()->contentView();
    QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(270, 50));
    // The limit is exclusive: x = 270 opens nothing, 271 opens the picker.
    EXPECT_EQ(row()->contactPicker(), nullptr);
    QTest::mouseClick(content, Qt::LeftButton, {}, QPoint(271, 50));
    EXPECT_NE(row()->contactPicker(), nullptr);
}

TEST_F(ContactCellTest, TheAccountRowFollowsRoutingAndOpensThePicker) {
    auto save = [](const QString& name, int serviceId) {
        auto account = std::make_shared<Account>();
        account->setName(name);
        account->service()->setSId(serviceId);
        AccountManager::saveAccount(account);
    };
    save("Classic", ServiceIdClassic);
    save("Standard SMS", ServiceIdStandard);
    auto routed = Message::create();
    routed->setPreferMirvoClassic(true);
    routed->calcLeastCostRoutingAccount();
    table.setMsg(routed);
    AccountSelectionCell* accountRow = table.accountCell();
    EXPECT_EQ(accountRow->cellLbl()->text(), "Send with:");
    addTyped("3331234567");
    // One recipient with the classic preference gives Classic; the second recipient switches the
    // same message to Standard, with no account chosen by hand.
    EXPECT_EQ(routed->account()->service()->sId(), ServiceIdClassic);
    EXPECT_EQ(accountRow->accountNameLbl()->text(), "Classic");
    const int reloads = composer.rowReloads;
    addTyped("3471112233");
    EXPECT_EQ(routed->account()->service()->sId(), ServiceIdStandard);
    EXPECT_EQ(accountRow->accountNameLbl()->text(), "Standard");
    EXPECT_GT(composer.rowReloads, reloads);  // the composer hears of it, for its maximum
    EXPECT_EQ(accountRow->accessoryType(), TableViewCell::AccessoryDisclosureIndicator);

    QTest::mouseClick(accountRow, Qt::LeftButton, {}, QPoint(100, 30));
    EXPECT_EQ(composer.calls.count("showAccounts"), 1);
    // A status other than 0 makes the row ignore the tap, so the count of showAccounts stays at 1.
    accountRow->updateSpecialNumberStatus(2);
    QTest::mouseClick(accountRow, Qt::LeftButton, {}, QPoint(100, 30));
    EXPECT_EQ(composer.calls.count("showAccounts"), 1);  // held by a special number
    EXPECT_FALSE(composer.calls.contains("forceUpdateAccount"));
    EXPECT_FALSE(TestSupport::saveScreenshot(composer.screen.view(), "recipients-row").isEmpty());
}

TEST(RecipientRulesTest, HeightsAndTheTypeAheadFrame) {
    EXPECT_EQ(RecipientRules::cellHeight(60, false), 60);
    EXPECT_EQ(RecipientRules::cellHeight(60, true), 95);
    // The field's line adds 35 and the fraction is dropped: 75.6 + 35 = 110.6 gives 110.
    EXPECT_EQ(RecipientRules::cellHeight(75.6, true), 110);
    // The height is what remains down to a fixed bottom edge: 201 at width 320, as 201 - 95 = 106,
    // and 115 at width 480, as 115 - 95 = 20. A row that ends past its edge, as 145 and 215 do,
    // leaves 0.
    EXPECT_EQ(RecipientRules::typeAheadFrame(95, false), QRectF(0, 95, 320, 106));
    EXPECT_EQ(RecipientRules::typeAheadFrame(95, true), QRectF(0, 95, 480, 20));
    EXPECT_EQ(RecipientRules::typeAheadFrame(145, true), QRectF(0, 145, 480, 0));  // never below 0
    EXPECT_EQ(RecipientRules::typeAheadFrame(215, false), QRectF(0, 215, 320, 0));
}

TEST_F(ContactCellTest, AReloadAskedForDuringAReloadIsSkipped) {
    // The owner now answers each account row report with another reload request. Unless that
    // request is dropped, the two would call each other without end, so the count may rise by only
    // one per outer call.
    composer.reloadFromInside = true;
    const int before = table.reloadCount();
    table.reloadTable();
    EXPECT_EQ(table.reloadCount(), before + 1);
    EXPECT_FALSE(table.reloadingTable());
    table.reloadTable();  // and the next one runs
    EXPECT_EQ(table.reloadCount(), before + 2);

    // Typing keeps the keyboard in the field across the reloads an addition makes.
    composer.reloadFromInside = false;
    type("3331234567");
    row()->addContactFromTextField();
    EXPECT_TRUE(row()->phoneNumberTf()->hasFocus());
    EXPECT_EQ(receivers().size(), 1);
}

TEST(ContactSearchListTest, ManyMatchesComeAPageAtATimeAsTheListScrolls) {
    auto book = std::make_shared<InMemoryAddressBook>();
    for (int i = 0; i < 100; ++i) {
        book->addPerson("Marco", QString("Rossi%1").arg(i),
                        {{"mobile", QString("33312%1").arg(10000 + i)}});
    }
    // The factory keeps the book alive through its own shared pointer, so it is cleared at the end
    // or these entries would stay for later searches.
    AddressBook::setFactory([book] { return book; });
    ContactSearchList list;
    list.tableView()->resize(320, 141);
    list.tableView()->show();
    list.searchContactWithName("mar");
    EXPECT_EQ(list.contactList().size(), 100);
    EXPECT_EQ(list.shownRows(), ContactSearchList::kRowsPerPage);
    EXPECT_EQ(list.tableView()->numberOfRowsInSection(0), ContactSearchList::kRowsPerPage);

    // A page is kRowsPerPage rows high; less the 141 high view, this offset puts the last loaded
    // row at the bottom edge, which brings in the next page.
    list.tableView()->setContentOffset(
        QPointF(0, ContactSearchList::kRowsPerPage * ContactSearchCell::kRowHeight - 141));
    EXPECT_EQ(list.shownRows(), 2 * ContactSearchList::kRowsPerPage);
    // One scroll to the end added one page above, so the jump is made twice; the count then stops
    // at the 100 matches.
    list.tableView()->setContentOffset(QPointF(0, 100 * ContactSearchCell::kRowHeight));
    list.tableView()->setContentOffset(QPointF(0, 100 * ContactSearchCell::kRowHeight));
    EXPECT_EQ(list.shownRows(), 100);

    list.searchContactWithName("marco rossi9");  // a new text starts at the top again
    // "rossi9" fits Rossi9 and Rossi90 to Rossi99, which makes 11, few enough to be shown without
    // scrolling.
    EXPECT_EQ(list.contactList().size(), 11);
    EXPECT_EQ(list.shownRows(), 11);
    AddressBook::setFactory({});
}
