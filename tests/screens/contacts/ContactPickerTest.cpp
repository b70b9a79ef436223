// The composer's contact picker through its widgets: opened from the "To:" row, its three
// segments, a person's numbers, the delayed pick and the double tap, switch mode, rotation.
#include <QPushButton>
#include <QToolButton>

#include "ContactScreenFixture.h"
#include "managers/ContactManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/Contact.h"
#include "platform/Clock.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "screens/composer/ContactCell.h"
#include "screens/composer/MessageComposer.h"
#include "screens/composer/MessageComposerTable.h"
#include "screens/contacts/ComposerContactManager.h"
#include "screens/contacts/ContactDetails.h"
#include "screens/contacts/UsedContactCell.h"
#include "screens/contacts/UsedContactManager.h"
#include "support/ManualStepScheduler.h"

namespace {
// Starts each test with the composer pushed on the root screen, so the picker becomes the third
// screen of the stack. Mario has two numbers, Bianchi one and Nessuno none, which leads to the
// three outcomes of tapping a person.
class ContactPickerTest : public ContactScreenFixture {
protected:
    void SetUp() override {
        ContactScreenFixture::SetUp();
        // The home number has a non-breaking space after 347. The escape takes exactly four hex
        // digits, so the 1 that follows it belongs to the number.
        book->addPerson("Mario", "Rossi",
                        {{"mobile", "333 100 0001"}, {"home", "347\u00a01000002"}});
        book->addPerson("", "Bianchi", {{"mobile", "3331000003"}});
        book->addPerson("Nessuno", "Numero", {});
        composer = new MessageComposer;
        navigation->pushViewController(composer, true);
        settle();
    }
    // One test installs a clock source that refers to a local variable of its own. The source has
    // to be dropped here, or later code would read that variable after its end.
    void TearDown() override {
        Clock::setSource({});
        ContactScreenFixture::TearDown();
    }
    ContactCell* row() { return composer->table()->contactsCell(); }
    // Opens the picker as a user does, from the button in the receivers' row. It gives null if
    // another screen is on top, so callers assert the result first.
    ComposerContactManager* openPicker() {
        QTest::mouseClick(row()->contactsBtn(), Qt::LeftButton);
        settle();
        auto* picker = qobject_cast<ComposerContactManager*>(navigation->topViewController());
        if (picker != nullptr) {
            // Picks wait on a timer; with this scheduler they run only when a test says so. Only
            // the numbers list gets one here, and a test that picks from another list calls
            // steps() for it.
            picker->contactDetails()->setScheduler(std::make_unique<ManualStepScheduler>());
        }
        return picker;
    }
    // Gives the list a new manual scheduler and returns a plain pointer to it. The pointer is
    // taken before the move, which leaves the unique_ptr null. The list is the owner from then on,
    // so the pointer is good only while the list keeps this scheduler.
    static ManualStepScheduler* steps(PickListController* list) {
        auto scheduler = std::make_unique<ManualStepScheduler>();
        ManualStepScheduler* raw = scheduler.get();
        list->setScheduler(std::move(scheduler));
        return raw;
    }
    // The message's receivers in their formatted form, with 39 in front, in the order of the
    // message.
    QStringList receivers() {
        QStringList numbers;
        for (const ContactPtr& contact : composer->msg()->receivers()) {
            numbers.append(contact->formattedPhoneNumber());
        }
        return numbers;
    }

    // Null until SetUp has pushed it.
    MessageComposer* composer = nullptr;
};

TEST_F(ContactPickerTest, OpensOnTheAddressBookAndAPersonsNumbersAddOneAndGoBack) {
    ComposerContactManager* picker = openPicker();
    ASSERT_NE(picker, nullptr) << "the row pushes the picker";
    // Looked at after it went back, so kept alive off the stack.
    picker->beginWork();
    // Segment 2 is the address book, which the picker opens on; 0 is the most used list and 1 the
    // recent one.
    EXPECT_EQ(picker->listSegment()->selectedSegmentIndex(), 2);
    EXPECT_TRUE(picker->allContacts()->view()->isVisible());
    EXPECT_FALSE(picker->mostUsedList()->view()->isVisible());
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "picker_address_book").isEmpty());

    // Replaces the scheduler that openPicker() set, because the test needs a pointer to ask for
    // the pending steps.
    ManualStepScheduler* scheduler = steps(picker->contactDetails());
    ASSERT_TRUE(tapPerson(picker->allContacts(), "Mario Rossi"));
    ContactDetails* details = picker->contactDetails();
    ASSERT_EQ(picker->allContacts()->topViewController(), details);
    EXPECT_TRUE(details->active());
    EXPECT_EQ(details->title(), "Mario Rossi");
    ASSERT_EQ(details->cList().size(), 2);
    EXPECT_TRUE(navigation->isNavigationBarHidden()) << "the numbers list's bar is the only bar";
    EXPECT_FALSE(picker->allContacts()->isNavigationBarHidden());
    UsedContactCell* first = details->cellAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nameLbl()->text(), "3331000001") << "the number is the bold line";
    EXPECT_EQ(first->numberLbl()->text(), "Mario Rossi");
    EXPECT_EQ(details->cellAt(1)->nameLbl()->text(), "3471000002")
        << "a non-breaking space is removed too";
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "picker_person_numbers").isEmpty());

    // A double tap: the second is ignored while the first pick waits its 0.6 s.
    details->tableView()->tapRowAtIndexPath({0, 1});
    details->tableView()->tapRowAtIndexPath({0, 1});
    details->tableView()->tapRowAtIndexPath({0, 0});
    EXPECT_EQ(scheduler->pending(), 1u);
    EXPECT_TRUE(receivers().isEmpty()) << "nothing before the delay";
    // runAll() returns the delays of the steps it ran, so this checks both that there was one step
    // and that it was to wait 600 ms.
    EXPECT_EQ(scheduler->runAll(), QList<int>{600});
    settle();
    // Row 1 was tapped first: 347 and 1000002 joined, with 39 in front.
    EXPECT_EQ(receivers(), QStringList{"393471000002"});
    EXPECT_EQ(navigation->topViewController(), composer) << "the composer stays";
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    // The numbers list is active while it is open for a pick and has to be inactive again once the
    // pick is done.
    EXPECT_FALSE(details->active());
    EXPECT_TRUE(composer->edited());
    // Ends the hold taken by beginWork() above. The picker is off the stack by now, so nothing may
    // use it or its lists after this.
    picker->endWork();
}

TEST_F(ContactPickerTest, TypingASearchNarrowsTheListAndKeepsItClearOfTheKeyboard) {
    ComposerContactManager* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    PeopleListScreen* people = picker->allContacts()->peopleList();
    // The keyboard has to be down first, or the later check that it is up would not show that the
    // search field raised it.
    EXPECT_FALSE(window.isKeyboardUp()) << "the picker takes the focus from the To: field";
    QTest::mouseClick(people->searchField(), Qt::LeftButton);
    QTest::keyClicks(people->searchField(), "bia");
    settle();
    ASSERT_TRUE(window.isKeyboardUp());
    ASSERT_EQ(people->index().rows().size(), 1);
    EXPECT_EQ(PeopleIndex::shownName(people->index().people()[people->index().rows()[0].person]),
              "Bianchi");
    // The list's lower edge in window coordinates. It may reach at most the keyboard's top edge:
    // in a window 480 high with a keyboard of 200, that would be 280.
    const int bottom =
        people->listView()->mapTo(&window, QPoint(0, people->listView()->height())).y();
    EXPECT_LE(bottom, window.height() - PhoneWindow::keyboardHeightFor(window.orientation()));
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "picker_search").isEmpty());
}

TEST_F(ContactPickerTest, ALatePickNeverPopsTheComposer) {
    ComposerContactManager* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // Kept alive off the stack, as a screen with work in flight is.
    picker->beginWork();
    ManualStepScheduler* scheduler = steps(picker->contactDetails());
    ASSERT_TRUE(tapPerson(picker->allContacts(), "Mario Rossi"));
    // Only starts the delay; with the manual scheduler the pick stays pending while the picker is
    // popped.
    picker->contactDetails()->tableView()->tapRowAtIndexPath({0, 0});
    // The pick fires while the composer is already on top again.
    navigation->popViewControllerAnimated(false);
    settle();
    ASSERT_EQ(navigation->topViewController(), composer);
    // Lets the pick finish after its screen has gone. Going back by popping whatever is on top
    // would remove the composer here, so the stack must still hold two screens, root and composer.
    scheduler->runAll();
    settle();
    EXPECT_EQ(navigation->topViewController(), composer);
    EXPECT_EQ(navigation->viewControllers().size(), 2);
    EXPECT_EQ(receivers(), QStringList{"393331000001"}) << "the pick itself still counts";
    picker->endWork();
}

TEST_F(ContactPickerTest, APersonWithoutNumbersGetsTheWarningAndNothingElse) {
    ComposerContactManager* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(tapPerson(picker->allContacts(), "Nessuno Numero"));
    // The whole list is compared, so a second warning would fail too.
    EXPECT_EQ(warnings(), QStringList{qtTrId("NoPhoneNumber")});
    EXPECT_EQ(picker->allContacts()->topViewController(), picker->allContacts()->peopleList());
    // A selected row of -1 means none.
    EXPECT_EQ(picker->allContacts()->peopleList()->listView()->selectedRow(), -1)
        << "the picked row is unselected";
    EXPECT_FALSE(navigation->isNavigationBarHidden());
}

TEST_F(ContactPickerTest, MostUsedAndRecentListsComeFromTheHistory) {
    // Seven contacts sent to, each once more than the one before and later than it.
    QDateTime when = QDateTime::fromString("2026-01-01T10:00:00Z", Qt::ISODate);
    // The source reads the local variable by reference, so each addSecs() below moves the time
    // that the history sees.
    Clock::setSource([&when]() { return when; });
    for (int i = 1; i <= 7; ++i) {
        // Contact 3 breaks the pattern with nine sends, which makes it the most used though it is
        // far from the latest. The two lists therefore cannot come out alike.
        for (int times = 0; times < (i == 3 ? 9 : i); ++times) {
            // A minute between sends gives each one a time of its own, so the recent list has no
            // ties.
            when = when.addSecs(60);
            ASSERT_TRUE(ContactManager::saveContactListInHistory(
                {MirvoContact::create(QString("33320000%1").arg(i, 2, 10, QChar('0')))}));
        }
    }
    // One more send for contact 2 makes it the newest, while its count only goes from 2 to 3.
    when = when.addSecs(60);
    ASSERT_TRUE(ContactManager::saveContactListInHistory({MirvoContact::create("3332000002")}));
    ComposerContactManager* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    QTest::mouseClick(picker->listSegment()->segment(0), Qt::LeftButton);
    settle();
    EXPECT_TRUE(picker->mostUsedList()->view()->isVisible());
    EXPECT_FALSE(picker->allContacts()->view()->isVisible());
    QStringList used;
    for (const ContactPtr& contact : picker->mostUsedList()->cList()) {
        used.append(contact->formattedPhoneNumber().right(2));
    }
    // The sends for contacts 1 to 7 are 1, 3, 9, 4, 5, 6 and 7. The five highest are 9, 7, 6, 5
    // and 4, so contacts 1 and 2 drop out.
    EXPECT_EQ(used, (QStringList{"03", "07", "06", "05", "04"}));
    UsedContactCell* top = picker->mostUsedList()->cellAt(0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->nameLbl()->text(), top->contact()->displayString());
    // The cell shows the number without the 39 of the formatted form.
    EXPECT_EQ(top->numberLbl()->text(), "3332000003");
    EXPECT_FALSE(top->mirvoIcon()->image().isNull());
    EXPECT_FALSE(top->providerIcon()->image().isNull()) << "a default for a missing icon file";
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "picker_most_used").isEmpty());

    QTest::mouseClick(picker->listSegment()->segment(1), Qt::LeftButton);
    settle();
    QStringList recent;
    for (const ContactPtr& contact : picker->recentList()->cList()) {
        recent.append(contact->formattedPhoneNumber().right(2));
    }
    // Ordered by the last send: contact 2 leads through its extra one, then 7 down to 4. Contact 3
    // drops out despite its nine sends, because they all came before those of contact 4.
    EXPECT_EQ(recent, (QStringList{"02", "07", "06", "05", "04"}));
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "picker_recent").isEmpty());

    // A tap on a recent contact adds it after the delay and goes back with the text's keyboard.
    ManualStepScheduler* scheduler = steps(picker->recentList());
    picker->recentList()->tableView()->tapRowAtIndexPath({0, 0});
    picker->recentList()->tableView()->tapRowAtIndexPath({0, 0});
    EXPECT_EQ(scheduler->pending(), 1u);
    scheduler->runAll();
    settle();
    EXPECT_EQ(receivers(), QStringList{"393332000002"});
    EXPECT_EQ(navigation->topViewController(), composer);
    // The keyboard follows the focus, so the message text must have it and not the receivers'
    // field.
    EXPECT_TRUE(composer->textView()->hasFocus());
}

TEST_F(ContactPickerTest, TheSegmentWidensInLandscapeAndNarrowsBack) {
    ComposerContactManager* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->listSegment()->width(), 290);
    // Orientation 3 is landscape here and 1 is portrait.
    ASSERT_TRUE(window.setOrientation(3));
    settle();
    EXPECT_EQ(picker->listSegment()->width(), 450);
    // A person's numbers opened in landscape: the whole area under the status bar.
    ASSERT_TRUE(tapPerson(picker->allContacts(), "Mario Rossi"));
    EXPECT_EQ(picker->view()->geometry(), QRect(0, 0, 480, 300));
    // Leaving the numbers has to bring the main bar back in landscape too, before the window turns
    // again.
    picker->contactDetails()->backToAllContacts();
    settle();
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    ASSERT_TRUE(window.setOrientation(1));
    settle();
    EXPECT_EQ(picker->listSegment()->width(), 290);
}

// An owner that keeps what the switches tell it.
class SwitchOwner : public QObject, public ContactPickerOwner {
public:
    // Contacts are compared by formatted number, so two separate contact objects with the same
    // number count as one.
    void addContact(const ContactPtr& contact) override {
        picked.insert(contact->formattedPhoneNumber());
        log.append("+" + contact->formattedPhoneNumber());
    }
    void removeContact(const ContactPtr& contact) override {
        picked.remove(contact->formattedPhoneNumber());
        log.append("-" + contact->formattedPhoneNumber());
    }
    // Answers for what is picked already, which decides whether a switch starts on.
    bool containsContact(const ContactPtr& contact) override {
        return picked.contains(contact->formattedPhoneNumber());
    }
    void backToMessageComposer() override { log.append("back"); }
    QSet<QString> picked;
    // Keeps order and repeats, which the set cannot show: a switch that reported twice would leave
    // the set the same but add a second entry here.
    QStringList log;
};

TEST_F(ContactPickerTest, SwitchModeTogglesEachNumberOnceAndStaysOpen) {
    SwitchOwner owner;
    // Put into the set directly, so the log stays empty until a switch is used.
    owner.picked.insert("393471000002");
    PeoplePicker picker;
    auto* details = new ContactDetails;
    // The owner, the switch mode and the contacts are all set before reloadData(), so the cells
    // are built with switches in the right state.
    details->setParentManager(&owner);
    details->setUseSwitches(true);
    details->setActive(true);
    details->setCList(
        {Contact::create("3331000001", "Mario"), Contact::create("3471000002", "Mario")});
    picker.view()->setParent(window.contentArea());
    picker.view()->setGeometry(window.contentArea()->rect());
    picker.view()->show();
    // This picker stands alone in the window with no navigation stack around it, so the test makes
    // the appearance calls itself.
    picker.viewWillAppear(false);
    picker.viewDidAppear(false);
    details->reloadData();
    picker.pushViewController(details, false);
    settle();
    ASSERT_NE(details->cellAt(1), nullptr);
    ASSERT_NE(details->cellAt(1)->selectSwitch(), nullptr);
    EXPECT_FALSE(details->cellAt(0)->selectSwitch()->isOn());
    EXPECT_TRUE(details->cellAt(1)->selectSwitch()->isOn()) << "on for a number picked already";

    // The first switch goes from off to on and adds its number; the second goes from on to off and
    // removes its number.
    QTest::mouseClick(details->cellAt(0)->selectSwitch(), Qt::LeftButton);
    QTest::mouseClick(details->cellAt(1)->selectSwitch(), Qt::LeftButton);
    details->tableView()->tapRowAtIndexPath({0, 0});
    settle();
    // A call to go back would have logged "back", so its absence is checked here as well.
    EXPECT_EQ(owner.log, (QStringList{"+393331000001", "-393471000002"}))
        << "each switch once, a row tap does nothing, and no going back";
    EXPECT_EQ(picker.topViewController(), details);
    // Unlike a pick by tapping a row, a switch leaves the list active, so more numbers can be
    // toggled.
    EXPECT_TRUE(details->active());
    // The numbers list has no parent and is deleted by the test. It is popped first, so the picker
    // no longer holds it when it is destroyed at the end of the test.
    picker.popViewControllerAnimated(false);
    details->deleteLater();
}
}  // namespace
