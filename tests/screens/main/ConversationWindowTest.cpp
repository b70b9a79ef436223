#include <gtest/gtest.h>

#include "model/MirvoContact.h"
#include "screens/main/ConversationWindow.h"

namespace {
ContactPtr contact(int n) {
    return MirvoContact::create(QString("+39333%1").arg(n, 7, 10, QLatin1Char('0')),
                                QString("Person %1").arg(n));
}

QList<ContactPtr> contacts(int count) {
    QList<ContactPtr> list;
    for (int i = 1; i <= count; ++i) {
        list.append(contact(i));
    }
    return list;
}

QStringList names(const QList<ContactPtr>& list) {
    QStringList out;
    for (const ContactPtr& c : list) {
        out.append(c->screenName());
    }
    return out;
}
}  // namespace

TEST(ConversationWindow, ShowsPagesOfTwenty) {
    struct Case {
        int total;
        QList<int> shownAfterEachPress;  // first entry: before any press
    };
    const Case cases[] = {
        {0, {0}}, {20, {20}}, {21, {20, 21}}, {45, {20, 40, 45}}, {60, {20, 40, 60}},
    };
    for (const Case& c : cases) {
        ConversationWindow window;
        window.setContacts(contacts(c.total));
        for (int i = 0; i < c.shownAfterEachPress.size(); ++i) {
            if (i > 0) {
                window.showMore();
            }
            EXPECT_EQ(window.shownCount(), c.shownAfterEachPress.at(i)) << c.total << " " << i;
        }
        EXPECT_FALSE(window.hasMore()) << c.total;
    }
}

TEST(ConversationWindow, NewMessageMovesItsConversationWithoutDuplicating) {
    ConversationWindow window;
    window.setContacts(contacts(30));
    ASSERT_EQ(window.shownCount(), 20);

    // The 25th conversation, beyond the shown rows, gets a message from a fresh contact object.
    EXPECT_FALSE(window.bringToFront(contact(25)));
    EXPECT_EQ(window.totalCount(), 30);
    EXPECT_EQ(window.shownCount(), 20);
    EXPECT_EQ(window.shownContacts().first()->screenName(), "Person 25");
    window.showMore();
    EXPECT_EQ(names(window.shownContacts()).filter("Person 25").size(), 1);

    // A shown one moves up too.
    EXPECT_FALSE(window.bringToFront(contact(7)));
    EXPECT_EQ(names(window.shownContacts()).mid(0, 3),
              QStringList({"Person 7", "Person 25", "Person 1"}));

    // A number with no conversation is put in front with one row more.
    EXPECT_TRUE(window.bringToFront(contact(99)));
    EXPECT_EQ(window.totalCount(), 31);
    EXPECT_EQ(window.shownCount(), 31);
    EXPECT_EQ(window.shownContacts().first()->screenName(), "Person 99");
    // A second message from it before anything else changes the order changes nothing.
    EXPECT_FALSE(window.bringToFront(contact(99)));
    EXPECT_EQ(window.totalCount(), 31);
    EXPECT_EQ(window.indexOf(contact(99)->formattedPhoneNumber()), 0);
}

TEST(ConversationWindow, RemovingConversations) {
    ConversationWindow window;
    window.setContacts(contacts(30));

    // Deleting a row shows one row fewer.
    const ContactPtr removed = window.removeShownRow(3);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->screenName(), "Person 4");
    EXPECT_EQ(window.shownCount(), 19);
    EXPECT_EQ(window.totalCount(), 29);
    EXPECT_FALSE(window.removeShownRow(19));
    EXPECT_FALSE(window.removeShownRow(-1));

    // An emptied conversation goes and keeps as many rows shown: the next one moves up.
    window.showMore();
    ASSERT_EQ(window.shownCount(), 29);
    ConversationWindow paged;
    paged.setContacts(contacts(30));
    EXPECT_TRUE(paged.removeConversation(contact(5)->formattedPhoneNumber()));
    EXPECT_EQ(paged.shownCount(), 20);
    EXPECT_EQ(paged.shownContacts().last()->screenName(), "Person 21");
    EXPECT_FALSE(paged.removeConversation(contact(5)->formattedPhoneNumber()));

    // With fewer left than were shown, all that are left.
    ConversationWindow few;
    few.setContacts(contacts(3));
    EXPECT_TRUE(few.removeConversation(contact(1)->formattedPhoneNumber()));
    EXPECT_EQ(few.shownCount(), 2);
    EXPECT_FALSE(few.hasMore());
}

TEST(ConversationWindow, ListsEachNumberOnce) {
    QList<ContactPtr> list = contacts(3);
    list.append(MirvoContact::create("00393330000002", "Again"));
    ConversationWindow window;
    window.setContacts(list);
    EXPECT_EQ(window.totalCount(), 3);
}

TEST(ConversationWindow, ASourceIsReadOnlyAsFarAsTheShownRowsNeed) {
    const QList<ContactPtr> stored = contacts(45);
    int read = 0;
    int calls = 0;
    ConversationWindow window;
    window.setSource([&](int count) {
        ++calls;
        const QList<ContactPtr> next = stored.mid(read, count);
        read += int(next.size());
        return next;
    });
    EXPECT_EQ(window.shownCount(), 20);
    EXPECT_EQ(read, 21);  // one more than shown: there are more
    EXPECT_TRUE(window.hasMore());

    // A message for a conversation not read yet moves it to the front as an existing one;
    // read later, it is not listed twice.
    window.bringToFront(stored.at(30), true);
    EXPECT_EQ(window.shownCount(), 20);
    EXPECT_EQ(window.shownContacts().first()->screenName(), "Person 31");
    window.showMore();
    window.showMore();
    EXPECT_EQ(window.shownCount(), 45);
    EXPECT_FALSE(window.hasMore());
    EXPECT_TRUE(window.isComplete());
    EXPECT_EQ(window.allContacts().count(stored.at(30)), 1);
    EXPECT_EQ(read, 45);
    EXPECT_LE(calls, 5);
}

TEST(ConversationWindow, ARemovedRowIsReplacedFromTheSource) {
    const QList<ContactPtr> stored = contacts(25);
    int read = 0;
    ConversationWindow window;
    window.setSource([&](int count) {
        const QList<ContactPtr> next = stored.mid(read, count);
        read += int(next.size());
        return next;
    });
    ASSERT_TRUE(window.removeConversation(stored.at(0)->formattedPhoneNumber()));
    EXPECT_EQ(window.shownCount(), 20);
    EXPECT_EQ(window.shownContacts().last()->screenName(), "Person 21");
    EXPECT_TRUE(window.hasMore());
}
