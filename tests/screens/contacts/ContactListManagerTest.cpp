// The main screen's contacts tab: its three segments, a person with one or several numbers,
// members and non-members, and the two navigation bars.
#include <QScrollBar>

#include "ContactScreenFixture.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TableView.h"
#include "screens/composer/MessageComposer.h"
#include "screens/contacts/ContactIcons.h"
#include "screens/contacts/ContactList.h"
#include "screens/contacts/ContactListCell.h"
#include "screens/contacts/ContactListManager.h"
#include "screens/contacts/InviteFriendsController.h"
#include "storage/SQLite.h"

namespace {
// Sets up the contacts tab over four people who cover the cases: Mario has one number and is no
// member, Bianchi has two numbers, Nessuno has none, and Gina has one and is a member. Tests act
// on the tab through pane and look at the navigation stack to see which screen a tap opened.
class ContactListManagerTest : public ContactScreenFixture {
protected:
    void SetUp() override {
        ContactScreenFixture::SetUp();
        book->addPerson("Mario", "Rossi", {{"mobile", "333 100 0001"}});
        book->addPerson("", "Bianchi", {{"mobile", "347 100 0002"}, {"home", "320 100 0003"}});
        book->addPerson("Nessuno", "Numero", {});
        // The id is kept because the contact_abrecords row below ties Gina's number to her entry
        // in the book.
        const int gina = book->addPerson("Gina", "Member", {{"mobile", "3331000009"}});
        // Gina uses the service, on operator 2 (as the address-book analysis stores it);
        // Mario's operator is unknown (0).
        member("393331000009", 2);
        // The book holds 3331000009, but the tables are keyed by the number with 39 in front, so
        // the rows must use that form to be found. A negative result means that the write failed.
        ASSERT_GE(SQLite::writeQuery("INSERT INTO contact_abrecords (phone_number, record_id) "
                                     "VALUES ('393331000009', ?1)",
                                     {gina}),
                  0);
        // Mario gets a row of his own with has_mirvo 0, so he is known as a non-member and not
        // merely absent from the table.
        ASSERT_GE(SQLite::writeQuery(
                      "INSERT INTO contact_provider (phone_number, provider_id, has_mirvo) "
                      "VALUES ('393331000001', 0, 0)"),
                  0);
        // The people and the table rows are in place before the tab is built, so whichever step
        // reads them first finds them all.
        pane = new ContactListManager;
        // The Qt parent owns the pane, which is why this class needs no TearDown to delete it. The
        // parent controller and the parent of the view are separate links and have to be set as
        // well.
        pane->setParent(root);
        pane->setParentController(root);
        pane->view()->setParent(root->view());
        pane->view()->setGeometry(root->view()->rect().adjusted(0, 0, 0, -5));
        pane->view()->show();
        // As the main screen does when the tab is chosen.
        pane->selectNavigationBar();
        pane->refreshTitle();
        pane->viewDidAppear(false);
        settle();
    }
    // Stores a number as a member's, with has_mirvo 1. A failed ASSERT leaves only this function
    // and SetUp runs on, but gtest then skips the test body because a fatal failure was recorded.
    static void member(const QString& number, int provider) {
        ASSERT_GE(SQLite::writeQuery("INSERT INTO contact_provider (phone_number, provider_id, "
                                     "has_mirvo) VALUES (?1, ?2, 1)",
                                     {number, provider}),
                  0);
    }
    // Switches the tab with a real click on the bottom bar: 0 is the members' list, 1 all
    // contacts, 2 inviting friends.
    void choose(int segment) {
        QTest::mouseClick(pane->bottomBar()->segment(segment), Qt::LeftButton);
        settle();
    }
    // Gives null when the top screen is not a composer, so a test that asserts the result is not
    // null also proves that the composer opened.
    MessagePtr composerMessage() {
        auto* composer = qobject_cast<MessageComposer*>(navigation->topViewController());
        return composer != nullptr ? composer->msg() : nullptr;
    }

    // Null until SetUp has built it.
    ContactListManager* pane = nullptr;
};

TEST_F(ContactListManagerTest, MembersAreListedWithIconsAndOpenTheComposer) {
    EXPECT_EQ(pane->contentView()->isVisible(), false);
    // Only Gina has has_mirvo 1; Mario's row with 0 must not bring him into this list.
    ASSERT_EQ(pane->mirvoList()->contactList().size(), 1);
    ContactListCell* cell = pane->mirvoList()->cellAt(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->contactName()->text(), "Gina Member");
    EXPECT_EQ(cell->phoneNumber()->text(), cell->contact()->phoneNumber());
    EXPECT_TRUE(cell->phoneNumber()->text().endsWith("3331000009"));
    EXPECT_FALSE(cell->mirvoIcon()->image().isNull());
    EXPECT_FALSE(cell->opIcon()->image().isNull());
    EXPECT_EQ(root->navigationItem()->title(), qtTrId("MirvoContacts"));
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "contacts_tab").isEmpty());

    // A reused cell for a contact of provider 0 shows no operator icon.
    cell->setContact(MirvoContact::create("3331000001", "Mario"));
    EXPECT_TRUE(cell->opIcon()->image().isNull());
    // Compared as images because QPixmap has no equality operator.
    EXPECT_EQ(cell->mirvoIcon()->image().toImage(), ContactIcons::memberIcon(0).toImage())
        << "the member icon turns back to the other one";
    // Guards the check above: if both member icons were the same picture, that check would pass
    // even when the icon never changed.
    EXPECT_NE(ContactIcons::memberIcon(0).toImage(), ContactIcons::memberIcon(1).toImage());
    // Gives the cell the contact of its row again before that row is tapped.
    cell->setContact(pane->mirvoList()->contactList().first());

    pane->mirvoList()->tableView()->tapRowAtIndexPath({0, 0});
    settle();
    MessagePtr message = composerMessage();
    ASSERT_NE(message, nullptr);
    ASSERT_EQ(message->receivers().size(), 1);
    // The number is 3331000009 in the book and gets 39 in front in the formatted form.
    EXPECT_EQ(message->receivers().first()->formattedPhoneNumber(), "393331000009");
    EXPECT_FALSE(message->preferMirvoClassic()) << "segment 0 never sets it";
}

TEST_F(ContactListManagerTest, AllContactsAddressesANonMemberOnTheClassicTier) {
    choose(1);
    EXPECT_TRUE(pane->contentView()->isVisible());
    EXPECT_EQ(root->navigationItem()->title(), qtTrId("AllContacts"));
    ASSERT_TRUE(tapPerson(pane->contactList(), "Mario Rossi"));
    MessagePtr message = composerMessage();
    ASSERT_NE(message, nullptr) << "one number opens the composer at once";
    // Mario's has_mirvo is 0, so the message prefers the classic tier. Gina goes through the same
    // segment below and does not get it, which shows that the contact decides and not the segment
    // alone.
    EXPECT_TRUE(message->preferMirvoClassic());
    // The first composer has to go: composerMessage() looks at the top screen, so a composer left
    // there would satisfy the next check even if the second tap did nothing.
    navigation->popToRootViewControllerAnimated(false);
    settle();
    ASSERT_TRUE(tapPerson(pane->contactList(), "Gina Member"));
    message = composerMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->preferMirvoClassic()) << "a member is not";
}

TEST_F(ContactListManagerTest, SeveralNumbersArePushedWithoutBlanksAndTheBarsSwap) {
    choose(1);
    ASSERT_TRUE(tapPerson(pane->contactList(), "Bianchi"));
    // The tab keeps one numbers screen and uses it for each visit, so this pointer still serves
    // after the pop further down.
    ContactList* details = pane->contactDetails();
    ASSERT_EQ(pane->contactList()->topViewController(), details);
    EXPECT_EQ(details->title(), "Bianchi") << "the last name alone";
    ASSERT_NE(details->cellAt(1), nullptr);
    // The book has "347 100 0002"; the cell shows it without blanks.
    EXPECT_EQ(details->cellAt(0)->phoneNumber()->text(), "3471000002");
    EXPECT_EQ(details->cellAt(1)->phoneNumber()->text(), "3201000003");
    // Just one of the two bars may show. While the numbers are open, the picker's own bar carries
    // the title and the main one is hidden; the pop below must reverse both.
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    EXPECT_FALSE(pane->contactList()->isNavigationBarHidden());
    // Back to the people: the main bar shows again.
    pane->contactList()->popViewControllerAnimated(false);
    settle();
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_TRUE(pane->contactList()->isNavigationBarHidden());

    // The second visit goes on to a pick. Row 1 is the home number 320 100 0003, so the receiver
    // is expected as 393201000003.
    ASSERT_TRUE(tapPerson(pane->contactList(), "Bianchi"));
    details->tableView()->tapRowAtIndexPath({0, 1});
    settle();
    MessagePtr message = composerMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->receivers().first()->formattedPhoneNumber(), "393201000003");
    EXPECT_EQ(pane->contactList()->topViewController(), pane->contactList()->peopleList())
        << "every pick leaves the picker at its first screen";
    EXPECT_FALSE(navigation->isNavigationBarHidden());
}

TEST_F(ContactListManagerTest, InvitingAMemberWarnsAndANonMemberOpensTheInviteScreen) {
    choose(2);
    EXPECT_EQ(root->navigationItem()->title(), qtTrId("InviteFriends"));
    ASSERT_TRUE(tapPerson(pane->contactList(), "Gina Member"));
    // Comparing the whole list also proves that there was one warning and no more.
    EXPECT_EQ(warnings(), QStringList{qtTrId("ContactAlreadyHasMirvo")});
    EXPECT_EQ(navigation->topViewController(), root) << "no screen opens";
    ASSERT_TRUE(tapPerson(pane->contactList(), "Nessuno Numero"));
    // The list still holds the warning about Gina, so only the last entry is looked at.
    EXPECT_EQ(warnings().last(), qtTrId("NoPhoneNumber"));
    ASSERT_TRUE(tapPerson(pane->contactList(), "Mario Rossi"));
    auto* invite = qobject_cast<InviteFriendsController*>(navigation->topViewController());
    ASSERT_NE(invite, nullptr);
    // The invite screen starts with the tapped person already in its list.
    ASSERT_EQ(invite->contactList().size(), 1);
    EXPECT_EQ(invite->contactList().contacts().first()->formattedPhoneNumber(), "393331000001");
    settle();
    // Its back item says Back, which leaves its title room to show whole.
    NavigationBar* bar = navigation->navigationBar();
    EXPECT_EQ(bar->backButton()->text(), qtTrId("Back"));
    EXPECT_EQ(bar->titleLabel()->text(), qtTrId("InviteFriends"));
}

// Runs the same three quick picks through each kind of push: the composer from the members, the
// composer from all contacts, the invite screen, and a person's numbers inside the picker.
TEST_F(ContactListManagerTest, ASecondQuickPickIsIgnoredWhileTheFirstPushRuns) {
    const struct {
        int segment;
        const char* person;  // null for the members' row
        bool several;        // the person's numbers are pushed on the picker
    } cases[] = {{0, nullptr, false},
                 {1, "Mario Rossi", false},
                 {2, "Mario Rossi", false},
                 {1, "Bianchi", true}};
    for (const auto& c : cases) {
        choose(c.segment);
        // Finds the person's row afresh for each call and sends the click straight to the list's
        // viewport, so it reaches the list even while another screen covers it.
        const auto pick = [&] {
            if (c.person == nullptr) {
                pane->mirvoList()->tableView()->tapRowAtIndexPath({0, 0});
                return;
            }
            PeopleListScreen* people = pane->contactList()->peopleList();
            const auto& rows = people->index().rows();
            for (int i = 0; i < rows.size(); ++i) {
                if (PeopleIndex::shownName(people->index().people()[rows[i].person]) == c.person) {
                    QTest::mouseClick(people->listView()->viewport(), Qt::LeftButton, {},
                                      people->listView()->rectForRow(i).center());
                }
            }
        };
        const QString label = QString("segment %1 %2").arg(c.segment).arg(c.person);
        // With instant animations the first push would be over before the second pick, and the
        // overlap under test would not happen.
        Animator::setInstant(false);
        pick();
        pick();  // while the first screen slides in
        // The switch is static and would outlast this test, so it is turned back on as soon as the
        // two overlapping picks are made.
        Animator::setInstant(true);
        settle();
        pick();  // on the list the new screen covers
        settle();
        // One push must remain from three picks. A composer or invite screen makes the main stack
        // root plus one, 2, and leaves the picker at 1; Bianchi's numbers go on the picker
        // instead, so the counts are 1 and 2.
        EXPECT_EQ(navigation->viewControllers().size(), c.several ? 1 : 2) << label.toStdString();
        EXPECT_EQ(pane->contactList()->viewControllers().size(), c.several ? 2 : 1)
            << label.toStdString();
        // Both stacks go back to their first screen, or the next case would count this one's
        // leftovers.
        navigation->popToRootViewControllerAnimated(false);
        pane->contactList()->popToPeopleList();
        settle();
    }
}

TEST_F(ContactListManagerTest,
       SeveralAlphabetsFileUnderTheirLettersTheIndexLandsThereAndSearchIgnoresAccents) {
    const char* const names[][2] = {
        {"Oskar", "Åström"}, {"Wojciech", "Łukasz"}, {"Ørjan", "Øvrebø"},  {"Zoë", "Zanetti"},
        {"Nicolò", "Conti"}, {"Élodie", ""},         {"Ольга", "Иванова"}, {"李", "小龙"},
        {"Zoe", "Ünal"},     {"Lars", "Lund"}};
    // Counting from 10 keeps the suffix at two digits for all ten names, which gives 333 200 0010
    // to 333 200 0019, all different.
    int number = 10;
    for (const auto& name : names) {
        book->addPerson(QString::fromUtf8(name[0]), QString::fromUtf8(name[1]),
                        {{"mobile", QString("333 200 00%1").arg(number++)}});
    }
    choose(1);
    PeopleListScreen* people = pane->contactList()->peopleList();
    // The tab was built in SetUp with four people, so the ten added here need a reload.
    people->reloadPeople();
    settle();
    // Fourteen people give twelve sections: Łukasz and Lund share L, and the Cyrillic and the
    // Chinese name share #. Élodie has no last name and is filed under her first.
    EXPECT_EQ(people->index().sections(),
              (QStringList{"A", "B", "C", "E", "L", "M", "N", "O", "R", "U", "Z", "#"}));
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "people-list-alphabets").isEmpty());

    // A tap on a letter of the index, from the end of the list, brings its group to the top.
    PeopleListView* list = people->listView();
    const QStringList& letters = PeopleListView::indexLetters();
    const struct {
        const char* letter;
        const char* first;
    } jumps[] = {{"A", "Oskar Åström"}, {"L", "Wojciech Łukasz"}, {"O", "Ørjan Øvrebø"}};
    for (const auto& jump : jumps) {
        // Starting from the end means that each jump really has to scroll; from the top, the one
        // to A would pass without doing anything.
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        const int at = int(letters.indexOf(jump.letter));
        const int height = list->viewport()->height();
        // Aims at the middle of the letter's band, half the index width in from the right edge.
        // With 10 letters on 200 pixels, the letter at 2 gives 5 * 200 / 20 = 50, the middle of
        // the band from 40 to 60.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          QPoint(list->viewport()->width() - PeopleListView::kIndexWidth / 2,
                                 (2 * at + 1) * height / (2 * int(letters.size()))));
        settle();
        const int row = people->index().firstRowOfSection(jump.letter);
        ASSERT_GE(row, 0) << jump.letter;
        // The group's first person also shows the order inside it: Łukasz comes before Lund
        // because k comes before n once Ł counts as L.
        EXPECT_EQ(
            PeopleIndex::shownName(people->index().people()[people->index().rows()[row].person]),
            QString::fromUtf8(jump.first));
        // The header takes the space above the first row of its group, so that row starts one
        // header height down when the header is at the top.
        EXPECT_EQ(list->rectForRow(row).top(), PeopleListView::kHeaderHeight)
            << "the header of " << jump.letter << " at the top";
    }

    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    settle();
    EXPECT_FALSE(TestSupport::saveScreenshot(&window, "people-list-alphabets-end").isEmpty());

    // The two Zoes come in the order of their last names, Ünal before Zanetti. Ø has no Unicode
    // decomposition, so finding Ørjan by "orjan" takes more than dropping combining marks.
    const struct {
        const char* text;
        QStringList found;
    } searches[] = {{"zoe", {"Zoe Ünal", "Zoë Zanetti"}},
                    {"ZOË", {"Zoe Ünal", "Zoë Zanetti"}},
                    {"orjan", {"Ørjan Øvrebø"}},
                    {"nicolo", {"Nicolò Conti"}},
                    {"astrom", {"Oskar Åström"}}};
    for (const auto& search : searches) {
        // Each search replaces the one before it; the field is not cleared between cases.
        people->search(QString::fromUtf8(search.text));
        settle();
        QStringList found;
        for (const PeopleIndex::Row& row : people->index().rows()) {
            found.append(PeopleIndex::shownName(people->index().people()[row.person]));
        }
        EXPECT_EQ(found, search.found) << search.text;
    }
}
}  // namespace
