/*
 * Drives the text composer, its text view and its table cell directly, with no composer screen
 * around them. A recording table takes the place of the table above these views, so the tests can
 * read back the scrolls, counter values, touch blocks and focus requests passed up to it. Messages
 * with a chosen length limit feed the composer. The height checks need neither table nor widget:
 * they call the static measure with a text, a font and a cursor position and compare the sums.
 */
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>

#include "model/Account.h"
#include "model/Message.h"
#include "model/Service.h"
#include "screens/composer/MirvoTextView.h"
#include "screens/composer/TextComposer.h"
#include "screens/composer/TextComposerCell.h"
#include "support/Screenshot.h"

namespace {
// The size is set in pixels, not points, so that line heights do not change with the resolution of
// the screen the tests run on.
QFont helvetica17() {
    QFont font("Helvetica");
    font.setPixelSize(17);
    return font;
}

// Appends each call to a list instead of acting on it, so a test can check how often and in which
// order the views called, not just the last value. The focused cell is the exception: a later
// request overwrites an earlier one.
class RecordingTable : public QObject, public TextComposerTable {
public:
    void scrollTo(qreal y) override { scrolls << y; }
    void updateCounterValue(int left) override { counters << left; }
    void setIgnoreTouches(bool ignore) override { ignores << ignore; }
    void requestFocus(TextComposerCell* cell) override { focused = cell; }
    QList<qreal> scrolls;
    QList<int> counters;
    QList<bool> ignores;
    TextComposerCell* focused = nullptr;
};

// The limit goes onto the service reached through the new message's own account, so this relies on
// Message::create() giving an account with a service already attached.
MessagePtr messageWithLimit(int maxLength) {
    MessagePtr message = Message::create();
    message->account()->service()->setMaxLength(maxLength);
    return message;
}
}  // namespace

TEST(TextComposerMeasureTest, HeightFloorsAndTheCursorLine) {
    // Short texts stay at the floor of 366.
    EXPECT_EQ(TextComposer::measure("", helvetica17(), 0).viewHeight, 366);
    // Two lines at the minimum of 21 give 2 * 21 + 77 = 119, far below 366, so the floor decides.
    EXPECT_EQ(TextComposer::measure("one\ntwo", helvetica17(), 0).viewHeight, 366);
    // Lines lower than 21 count 21 each: 20 of them are 420, + 77.
    QFont small("Helvetica");
    // At 8 pixels the font's own line height stays below 21, so the minimum decides and the sums
    // are exact whatever font replaces Helvetica.
    small.setPixelSize(8);
    // Nineteen breaks separate twenty empty lines. Their 497 lies above the floor of 366, so the
    // floor cannot hide a wrong sum.
    const QString empty(19, '\n');
    EXPECT_EQ(TextComposer::measure(empty, small, 0).viewHeight, 20 * 21 + 77);
    // The cursor on the third line: three lines above and at it, + 120.
    const TextComposer::Measure third = TextComposer::measure(empty, small, 3);
    EXPECT_EQ(third.cursorHeight, 3 * 21);
    EXPECT_EQ(third.cursorY, 3 * 21 + 120);
    // A cursor past every line is never reached.
    EXPECT_EQ(TextComposer::measure("ab", helvetica17(), 10).cursorY, 80);
    // A line that wraps at 297 is higher than one that does not.
    const QString longLine = QString("word ").repeated(40);
    // The 200 characters form one line of text, and with the cursor at 0 its whole wrapped height
    // counts. More than 42 means it took more than two rows.
    EXPECT_GT(TextComposer::measure(longLine, helvetica17(), 0).cursorHeight, 21 * 2);
}

TEST(TextComposerTest, RefusesOnlyAdditionsPastTheLimitAndTellsTheTable) {
    RecordingTable table;
    TextComposer composer;
    composer.setParentResponder(&table);
    composer.setMsg(messageWithLimit(5));
    composer.viewWillAppear(false);
    MirvoTextView* view = composer.textView();
    EXPECT_EQ(view->parentResponder(), &table);
    view->setText("abcde");
    // Adding one to five would make six. The refusal still records the cursor and scrolls the
    // table to it, but sends no counter value, because the text stays as it was.
    EXPECT_FALSE(composer.shouldChangeTextInRange(view, TextRange{5, 0}, "f"));
    EXPECT_EQ(composer.cursorPos(), 5);
    EXPECT_EQ(table.scrolls.size(), 1);
    EXPECT_TRUE(table.counters.isEmpty());
    // Deleting and replacing one character by one are accepted at the limit.
    EXPECT_TRUE(composer.shouldChangeTextInRange(view, TextRange{4, 1}, ""));
    EXPECT_TRUE(composer.shouldChangeTextInRange(view, TextRange{0, 1}, "z"));
    // The deletion leaves 5 - 1 = 4 characters, so 1 is left; the replacement leaves 5 - 1 + 1 =
    // 5, so 0. Both count from "abcde", since asking for permission does not change the view's
    // text.
    EXPECT_EQ(table.counters, (QList<int>{1, 0}));

    // The first edit focuses the row through its cell.
    TextComposerCell cell;
    // The cell is linked to both sides: the composer finds its cell, and the cell passes the focus
    // request to the table with itself as the argument.
    cell.setParentTable(&table);
    cell.setComposer(&composer);
    EXPECT_TRUE(composer.textViewShouldBeginEditing(view));
    EXPECT_TRUE(composer.editing());
    EXPECT_EQ(table.focused, &cell);
    composer.textViewDidEndEditing(view);
    // Ending the edit copies the view's text into the message. The edits accepted above were only
    // asked about, so the text is still "abcde".
    EXPECT_EQ(composer.msg()->content(), "abcde");
    EXPECT_FALSE(composer.editing());
}

TEST(MirvoTextViewTest, LongPressAndScrollRefusal) {
    RecordingTable table;
    MirvoTextView view;
    view.setParentResponder(&table);
    view.resize(200, 100);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The events go to the viewport because a Qt scroll area receives its mouse input there, not
    // on the outer widget.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(view.longTouch(), 1);
    // The press starts a timer, and the table is told to ignore touches when it fires. The wait
    // turns the event loop for it, up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !table.ignores.isEmpty(); }, 2000));
    EXPECT_EQ(table.ignores, QList<bool>{true});
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(table.ignores, (QList<bool>{true, false}));
    EXPECT_EQ(view.longTouch(), 0);
    EXPECT_FALSE(view.touchTimerRunning());

    // After a move the keyboard is refused once.
    view.touchesBegan();
    view.touchesMoved();
    EXPECT_TRUE(view.isScrolling());
    EXPECT_FALSE(view.takeKeyboard());
    EXPECT_FALSE(view.isScrolling());
    view.touchesCancelled();
}

TEST(TextComposerCellTest, LaysOutItsComposerAtItsHeight) {
    TextComposerCell cell;
    TextComposer composer;
    composer.setMsg(messageWithLimit(160));
    composer.msg()->setContent("Ciao,\nsee you at eight.");
    cell.setComposer(&composer);
    cell.resize(320, 400);
    cell.show();
    cell.layoutSubviews();
    TestSupport::settle();
    // Two short lines stay at the floor, and the composer keeps that height although the cell is
    // 400 high.
    EXPECT_EQ(composer.view()->height(), 366);
    EXPECT_EQ(composer.textView()->text(), "Ciao,\nsee you at eight.");
    EXPECT_FALSE(TestSupport::saveScreenshot(&cell, "text-composer-cell").isEmpty());
}
