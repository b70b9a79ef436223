// Picking people from the vCard address book through the real screens against the local
// service, driven by input events: the composer's picker addresses a message that goes out,
// and friends invited from the contacts tab get a report with one failure.
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "managers/ContactManager.h"
#include "platform/AddressBook.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "screens/composer/ComposerBatch.h"
#include "screens/composer/ContactCell.h"
#include "screens/composer/MessageComposer.h"
#include "screens/composer/MessageComposerTable.h"
#include "screens/contacts/ComposerContactManager.h"
#include "screens/contacts/ContactDetails.h"
#include "screens/contacts/ContactListManager.h"
#include "screens/contacts/InviteFriendsController.h"
#include "screens/contacts/PeopleListScreen.h"
#include "screens/contacts/PeopleListView.h"
#include "screens/contacts/PeoplePicker.h"
#include "screens/contacts/UsedContactCell.h"
#include "screens/main/UserConversationListContainer.h"
#include "screens/sending/ReportResult.h"
#include "screens/sending/ReportTableController.h"
#include "support/DefaultAccount.h"
#include "support/RoadStackTest.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// Folds both outcomes into one number that can be polled: -1 while waiting, the count of members
// found on success, and a value of -1000 or below for a non-negative error code.
class Analysis : public QObject, public AddressBookAnalysisDelegate {
public:
    void addressBookAnalized(int found, const QString&) override { members = found; }
    // Code 5 gives -1005, which ends the wait for "not -1" and then shows up in the failed
    // comparison with 1.
    void abAnalysisError(int code) override { members = -code - 1000; }
    int members = -1;
};

// Bruno and Dino have national numbers with spaces, while Carla's has the +39 prefix. Bruno's is
// the number of an account on the service, which is why the analysis finds one member.
const char kBook[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Bianchi;Bruno;;;\r\nFN:Bruno Bianchi\r\n"
    "TEL;TYPE=CELL:333 222 2222\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Conti;Carla;;;\r\nFN:Carla Conti\r\n"
    "TEL;TYPE=CELL:+39 333 333 3333\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Rossi;Dino;;;\r\nFN:Dino Rossi\r\n"
    "TEL;TYPE=CELL:333 444 4444\r\nEND:VCARD\r\n";

class ContactsRoadTest : public RoadStackTest {
protected:
    void SetUp() override {
        RoadStackTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(addAnnaAndBruno());
        installClient();
        QFile file(AddressBook::defaultPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // This overload writes up to the terminating zero, so the text must not contain a zero
        // byte.
        file.write(kBook);
        // Closing flushes the buffered text to disk before the screens read the book.
        file.close();
        usePrefixes("333");
        // Alerts are answered with choice 0 as they appear, so the tests look at the history of
        // shown messages and not at an open alert.
        presenter.setAnswerAtOnce(0);
        signIn("anna");
        ASSERT_GE(TestSupport::saveDefaultAccount(), 0);

        main = new UserConversationListContainer;
        showStack(main);
        settle();
    }

    // Hides the base version and adds the end of animations, which the events just processed may
    // have started. Without it the next check could see a screen still in transition.
    void settle() {
        RoadTest::settle();
        Animator::finishAll();
    }
    // A tap on the person's row of the people list, at the row's place on screen.
    bool tapPerson(PeoplePicker* picker, const QString& name) {
        PeopleListScreen* people = picker->peopleList();
        const auto& rows = people->index().rows();
        // Searches the rows by shown name. The first match is clicked, so names in the book should
        // differ; with no match nothing is clicked and the result is false.
        for (int i = 0; i < rows.size(); ++i) {
            // A row holds an index into people(), and that index need not equal the row's own
            // position.
            if (PeopleIndex::shownName(people->index().people()[rows[i].person]) == name) {
                const QRect rect = people->listView()->rectForRow(i);
                // The click goes to the viewport, since that child widget receives the mouse
                // events of a scrolling view.
                QTest::mouseClick(people->listView()->viewport(), Qt::LeftButton, {},
                                  rect.center());
                settle();
                return true;
            }
        }
        return false;
    }
    // Clicks the middle in the widget's own coordinates. The pointer is used at once, so callers
    // check doubtful ones first.
    static void tap(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    UserConversationListContainer* main = nullptr;
};

TEST_F(ContactsRoadTest, ThePickerAddsAPersonFromTheBookAndTheMessageGoesOut) {
    emit main->composeBtn()->triggered(main->composeBtn());
    settle();
    auto* composer = qobject_cast<MessageComposer*>(navigation->topViewController());
    ASSERT_NE(composer, nullptr);
    tap(composer->table()->contactsCell()->contactsBtn());
    settle();
    auto* picker = qobject_cast<ComposerContactManager*>(navigation->topViewController());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(tapPerson(picker->allContacts(), "Carla Conti"));
    ContactDetails* details = picker->contactDetails();
    // The details open on the picker's own inner stack, while the picker itself stays on top of
    // the main one.
    ASSERT_EQ(picker->allContacts()->topViewController(), details);
    ASSERT_NE(details->cellAt(0), nullptr);
    tap(details->cellAt(0));
    // The pick lands 0.6 s later and the picker goes back.
    ASSERT_TRUE(waitFor([&] { return navigation->topViewController() == composer; }));
    ASSERT_EQ(composer->msg()->receivers().size(), 1);
    // The card's "+39 333 333 3333" must come out as digits alone, with neither plus nor spaces.
    EXPECT_EQ(composer->msg()->receivers().first()->formattedPhoneNumber(), "393333333333");

    composer->textView()->setFocus();
    QTest::keyClicks(composer->textView(), "See you at noon");
    tap(composer->sendButton());
    // The request is awaited first, because isSending is also false before a send begins and would
    // let the next wait pass at once.
    ASSERT_TRUE(waitFor([&] { return service.log().contains("a=g&"); }));
    ASSERT_TRUE(waitFor([&] { return !composer->isSending(); }));
    EXPECT_TRUE(service.log().contains("393333333333"));
    // Guards the call to first() below, which needs a report with at least one row.
    ASSERT_FALSE(composer->batch()->report().isEmpty());
    EXPECT_EQ(composer->batch()->report().first().result, ReportResultOK);
    // The main screen's download after the send ends before the service goes.
    ASSERT_TRUE(waitFor([&] { return service.log().contains("a=l&") && !main->isLoading(); }));
}

TEST_F(ContactsRoadTest, FriendsInvitedFromTheContactsTabGetAReportWithOneFailure) {
    // One invitation is allowed and two are sent further down, so the first succeeds and the
    // second fails.
    ASSERT_TRUE(service.setInviteLimit("anna", 1));
    // The service tells which people of the book use it.
    Analysis analysis;
    ContactManager::analyzeAddressBook(&analysis);
    // The analysis has to finish before the taps, because the refusal of Bruno depends on knowing
    // that he is a member.
    ASSERT_TRUE(waitFor([&] { return analysis.members != -1; }));
    ASSERT_EQ(analysis.members, 1) << "Bruno";
    tap(main->tabBar()->buttonForTag(UserConversationListContainer::TabContacts));
    settle();
    auto* pane = qobject_cast<ContactListManager*>(main->panes().contacts());
    // The cast gives null if the tab holds another kind of screen, and the test stops here before
    // using it.
    ASSERT_NE(pane, nullptr) << "the real contacts tab";
    tap(pane->bottomBar()->segment(ContactListManager::kSegmentInvite));
    settle();
    // A member is refused before any request; a friend opens the invite screen.
    ASSERT_TRUE(tapPerson(pane->contactList(), "Bruno Bianchi"));
    EXPECT_TRUE(presenter.shownMessages().contains(qtTrId("ContactAlreadyHasMirvo")));
    // The refusal leaves the main screen on top; no invite screen was opened for Bruno.
    EXPECT_EQ(navigation->topViewController(), main);
    ASSERT_TRUE(tapPerson(pane->contactList(), "Dino Rossi"));
    auto* invite = qobject_cast<InviteFriendsController*>(navigation->topViewController());
    ASSERT_NE(invite, nullptr);

    // A second friend from the address book, by the number's switch.
    tap(invite->addContactBtn());
    settle();
    // The book is presented over the invite screen and not pushed on the stack, so its state is
    // read from isPresented.
    ASSERT_TRUE(invite->addressBook()->isPresented());
    ASSERT_TRUE(tapPerson(invite->addressBook(), "Carla Conti"));
    ContactDetails* details = invite->contactDetails();
    ASSERT_NE(details->cellAt(0), nullptr);
    // Turning the switch on selects the number without leaving the details, unlike the composer's
    // picker, where a tap on the cell picks it and goes back.
    tap(details->cellAt(0)->selectSwitch());
    settle();
    // Dino came with the opening of the screen and Carla from the switch, which makes two.
    ASSERT_EQ(invite->contactList().size(), 2);
    // The left button is tapped while the details are showing; the right one then closes the whole
    // book.
    tap(invite->addressBook()->navigationBar()->leftButton());
    settle();
    tap(invite->addressBook()->navigationBar()->rightButton());
    settle();
    EXPECT_FALSE(invite->addressBook()->isPresented());

    invite->nameField()->setFocus();
    QTest::keyClicks(invite->nameField(), "Anna");
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "invite_two_friends").isEmpty());
    // Return in the name field sends the invitations, so the name must have been typed before it.
    QTest::keyClick(invite->nameField(), Qt::Key_Return);
    // The report view is null until it is created. Waiting for it first keeps the next wait from
    // comparing the top screen with null.
    ASSERT_TRUE(waitFor([&] { return invite->reportView() != nullptr; }));
    ASSERT_TRUE(waitFor([&] { return navigation->topViewController() == invite->reportView(); }));
    const QList<ReportRow>& rows = invite->reportView()->reportList();
    ASSERT_EQ(rows.size(), 2);
    // Rows follow the order in which the friends were added, which ties the success to Dino and
    // the failure to Carla.
    EXPECT_EQ(rows[0].displayText, "Dino Rossi");
    EXPECT_EQ(rows[0].result, ReportResultOK);
    EXPECT_EQ(rows[1].displayText, "Carla Conti");
    EXPECT_EQ(rows[1].result, ReportResultFailed);
    EXPECT_TRUE(service.log().contains("a=r&"));
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "invite_report").isEmpty());
}
}  // namespace
