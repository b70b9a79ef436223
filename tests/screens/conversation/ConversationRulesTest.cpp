// The rules of the balloon column and the conversation's notices, without widgets.
#include <QStringList>
#include <QTimeZone>

#include <gtest/gtest.h>

#include "screens/conversation/BalloonLayout.h"
#include "screens/conversation/ConversationNotices.h"
#include "screens/conversation/MessageLinks.h"
#include "screens/conversation/MessageWindow.h"
#include "service/Response.h"

namespace {
// Seconds may be negative: at(-5) is 09:59:55.
QDateTime at(int seconds) {
    return QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC).addSecs(seconds);
}

// The four values are the first index shown, the number of rows, and whether there are earlier and
// later messages to offer. With 21 messages the newest 20 start at index 1, which leaves one
// earlier.
TEST(MessageWindowTest, WindowsOfTwenty) {
    EXPECT_EQ(MessageWindow::initial(0), (MessageWindow{0, 0, false, false}));
    EXPECT_EQ(MessageWindow::initial(20), (MessageWindow{0, 20, false, false}));
    EXPECT_EQ(MessageWindow::initial(21), (MessageWindow{1, 20, true, false}));
    // 21: one step back reaches the oldest, one step on snaps back to the newest 20.
    const MessageWindow back = MessageWindow::initial(21).earlier(21);
    EXPECT_EQ(back, (MessageWindow{0, 20, false, true}));
    EXPECT_EQ(back.later(21), (MessageWindow{1, 20, true, false}));
}

// Steps are 20 wide and stop at both ends. Back from 25 goes to 5, and then to 0 instead of -15.
// Forward from 0 goes to 20, and then to 25 instead of 40, since 45 - 20 = 25 is the last start
// that still fills the window.
TEST(MessageWindowTest, FortyFiveMessagesBackAndForth) {
    const int total = 45;
    MessageWindow window = MessageWindow::initial(total);
    QList<int> starts{window.start};
    window = window.earlier(total);
    starts.append(window.start);
    EXPECT_TRUE(window.earlierShown);
    EXPECT_TRUE(window.laterShown);
    window = window.earlier(total);
    starts.append(window.start);
    EXPECT_FALSE(window.earlierShown);
    window = window.later(total);
    starts.append(window.start);
    EXPECT_TRUE(window.earlierShown);
    EXPECT_TRUE(window.laterShown);
    window = window.later(total);
    starts.append(window.start);
    EXPECT_FALSE(window.laterShown);
    EXPECT_EQ(starts, (QList<int>{25, 5, 0, 20, 25}));
    EXPECT_EQ(window.length, 20);
}

TEST(BalloonLayoutTest, DateRowsAfterTenMinutes) {
    struct Case {
        int last;
        int date;
        bool shows;
    };
    // The limit itself counts: 599 seconds show no date, 600 do.
    const Case cases[] = {{0, 599, false}, {0, 600, true}, {0, 601, true}, {0, 300, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(BalloonLayout::showsDate(at(c.last), at(c.date)), c.shows) << c.date;
    }
    // With no earlier date to compare with, the first row shows its date.
    EXPECT_TRUE(BalloonLayout::showsDate(QDateTime(), at(0)));

    // 10:00, 10:05, 10:12: rows before the first and the third only.
    QDateTime last;
    QList<bool> shown;
    for (int minutes : {0, 5, 12}) {
        const bool shows = BalloonLayout::showsDate(last, at(minutes * 60));
        if (shows) {
            // Only a row that shows its date moves the reference. 10:12 is 7 minutes after 10:05
            // but 12 after 10:00, the last date shown, so it gets a date row.
            last = at(minutes * 60);
        }
        shown.append(shows);
    }
    EXPECT_EQ(shown, (QList<bool>{true, false, true}));
}

TEST(BalloonLayoutTest, RowGeometry) {
    // Sent with a picture: picture at the left, text at the right.
    const BalloonLayout::Row sent =
        BalloonLayout::row(true, QSize(120, 40), QSize(100, 60), false, 320);
    // The text keeps 35 from the right edge: 320 - 155 puts its left side at 165.
    EXPECT_EQ(sent.text, QRect(320 - (120 + 35), 15, 120, 40));
    EXPECT_EQ(sent.picture, QPoint(10, 10));
    // Text and picture ask for the same height here: 40 + 35 and 60 + 15 are both 75.
    EXPECT_EQ(sent.height, 75);
    // Received with a picture and a date row: text at 35, picture at 210.
    const BalloonLayout::Row received =
        BalloonLayout::row(false, QSize(120, 20), QSize(100, 150), true, 320);
    // The date row moves both parts down by 32 compared with the row above: the text from 15 to
    // 47, the picture from 10 to 42.
    EXPECT_EQ(received.text.topLeft(), QPoint(35, 47));
    EXPECT_EQ(received.picture, QPoint(210, 42));
    // The picture is the taller: its height + 15, + 30 for the date row.
    EXPECT_EQ(received.height, 150 + 15 + 30);
    // A text 20 high beside a picture 150 high moves down by half the difference, (150 - 20) / 2 =
    // 65. When the picture is lower than the text, the text stays where it is.
    EXPECT_EQ(BalloonLayout::centredText(received.text, 150).y(), 47 + 65);
    EXPECT_EQ(BalloonLayout::centredText(received.text, 10), received.text);
    // Text only.
    EXPECT_EQ(BalloonLayout::row(false, QSize(50, 20), QSize(), false, 320).height, 55);
    // The bubble reaches beyond the text by 17 at the left and 5 at the top, and is 34 wider and
    // 12 higher than it.
    EXPECT_EQ(BalloonLayout::bubble(QRect(35, 15, 100, 20)), QRect(18, 10, 134, 32));
}

TEST(BalloonLayoutTest, InsertionByDate) {
    const QList<QDateTime> rows{at(0), at(60), at(120)};
    // The result is the index the new row will take, so 3, the number of rows, means at the end.
    EXPECT_EQ(BalloonLayout::insertionIndex(rows, at(180)), 3);
    // Older than the last row: above it.
    EXPECT_EQ(BalloonLayout::insertionIndex(rows, at(90)), 2);
    // The same date as the last row: before it.
    EXPECT_EQ(BalloonLayout::insertionIndex(rows, at(120)), 2);
    EXPECT_EQ(BalloonLayout::insertionIndex(rows, at(-5)), 0);
    EXPECT_EQ(BalloonLayout::insertionIndex({}, at(0)), 0);
}

TEST(BalloonLayoutTest, DeleteSlides) {
    // Rows 2 and 4 of 5 ticked: row 3 slides up by row 2's height, row 5 by both.
    const QList<int> distances =
        BalloonLayout::slideUpDistances({50, 60, 70, 80, 90}, {false, true, false, true, false});
    // Row 3 moves by 60, row 5 by 60 + 80 = 140. Row 4 stays at 0 although it lies below row 2,
    // because ticked rows do not slide.
    EXPECT_EQ(distances, (QList<int>{0, 0, 60, 0, 140}));
}

TEST(MessageLinksTest, OnlyWebAndMailAddresses) {
    struct Case {
        const char* text;
        QStringList links;
    };
    // Only http, https and mailto make a link, and they need something after the scheme. Closing
    // punctuation such as a comma, or a bracket with a full stop, stays outside the address.
    const Case cases[] = {
        {"see https://example.org/a?b=1, ok", {"https://example.org/a?b=1"}},
        {"(http://x.example.org).", {"http://x.example.org"}},
        {"write mailto:anna@example.org now", {"mailto:anna@example.org"}},
        {"call +39 333 1234567", {}},
        {"javascript:alert(1) file:///etc/passwd ftp://host/x", {}},
        {"www.example.org has no scheme", {}},
        {"http:// nothing", {}},
    };
    for (const Case& c : cases) {
        QStringList found;
        for (const MessageLinks::Link& link : MessageLinks::find(c.text)) {
            found.append(link.url.toString());
        }
        EXPECT_EQ(found, c.links) << c.text;
    }
}

// The message text comes from others and is shown as HTML, so its own tags have to appear as plain
// characters. The last check looks for the whole tag, which the line break's <br> does not match.
TEST(MessageLinksTest, EverythingElseIsEscaped) {
    const QString html = MessageLinks::html("<b>hi</b>\nhttps://example.org/?a=1&b=2");
    EXPECT_TRUE(html.contains("&lt;b&gt;hi&lt;/b&gt;<br>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<a href=\"https://example.org/?a=1&amp;b=2\">"));
    EXPECT_FALSE(html.contains("<b>"));
}

// Folds each notice into "title: text", so a whole list can be compared at once and a failure
// prints readably.
QStringList shown(const QList<ComposerNotice>& notices) {
    QStringList list;
    for (const ComposerNotice& notice : notices) {
        list.append(notice.title + ": " + notice.text);
    }
    return list;
}

TEST(ConversationNoticesTest, AfterSend) {
    struct Case {
        const char* reply;
        int serviceId;
        int cost;
        bool invites;
        QStringList expected;
    };
    // A cost of 0 leaves out the "Message sent" notice. For service 4 the remaining count is a
    // notice of its own and comes even then; for service 12 it is appended to "Message sent", so
    // it goes when that goes.
    const Case cases[] = {
        {"r=22", 4, 0, false, {}},
        {"r=22&c=0%2C10", 4, 0, false, {}},
        {"r=22", 4, 1, false, {"Info: Message sent"}},
        {"r=23&n=5&y=1",
         4,
         1,
         false,
         {"Confirm: Message sent", "Info: Only 5 bought messages are left on Std."}},
        {"r=23&n=5&y=1", 4, 0, false, {"Info: Only 5 bought messages are left on Std."}},
        {"r=23&n=42", 12, 1, false, {"Info: Message sent" + qtTrId("LeftSMSForAccount").arg("42")}},
        {"r=23&n=42", 12, 0, false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown(ConversationNotices::afterSend(Response::responseFromString(c.reply), "",
                                                       c.serviceId, "Std", c.cost, c.invites)),
                  c.expected)
            << c.reply << " cost " << c.cost;
    }
    const QStringList invites = shown(ConversationNotices::afterSend(
        Response::responseFromString("r=23&n=0"), "", 4, "Std", 1, true));
    // Has to hold before last() is read, which must not be called on an empty list.
    ASSERT_EQ(invites.size(), 2);
    EXPECT_EQ(invites.last(),
              "Info: " + qtTrId("GiftCreditCreditRunOutCanSendInvites").arg("0", "Std"));
}
}  // namespace
