/*
 * Runs three static rule sets through tables of cases: whether a typed or pasted edit is accepted,
 * refused or taken as a send, what the counter shows, and how far the box and bar grow. The
 * functions take plain values and are called without an object, so a row needs no widget or event
 * loop. The text tests share kSpecials. Passing an empty list instead gives the counting of the
 * social screen.
 */
#include <gtest/gtest.h>

#include "screens/blocks/textbox/ComposerGrowth.h"
#include "screens/blocks/textbox/ComposerTextRules.h"

namespace {
using Edit = ComposerTextRules::Edit;

// The escape characters of the SMS alphabet, which the message screens count twice.
const QStringList kSpecials = {"[", "\\", "]", "^", "{", "|", "}", "~", "€"};
}  // namespace

// The limit is compared with the counted length after the edit. Nine letters and "€" make 9 + 2 =
// 11, over 10, but with no specials 9 + 1 = 10 fits. Text already over the limit may still shrink:
// replacing ten of 170 letters by "xy" leaves 162, above 160, and is accepted, or a user could not
// work back down to the limit. A line break is a send whatever the length.
TEST(ComposerTextRulesTest, EditCheck) {
    const QString nine = QString(9, u'a');
    const QString over = QString(170, u'a');
    struct Case {
        const char* what;
        QString text;
        int location;
        int length;
        QString replacement;
        int max;
        QStringList specials;
        Edit expected;
    } cases[] = {
        {"a letter into the last place", nine, 9, 0, "a", 10, kSpecials, Edit::Accept},
        {"a special character needs two places", nine, 9, 0, "€", 10, kSpecials, Edit::Refuse},
        {"the social screen counts it once", nine, 9, 0, "€", 10, {}, Edit::Accept},
        {"two euro signs pasted count four", "abcdefg", 7, 0, "€€", 10, kSpecials, Edit::Refuse},
        {"two euro signs fit four places", "abcdef", 6, 0, "€€", 10, kSpecials, Edit::Accept},
        {"a deletion while over the maximum", over, 169, 1, "", 160, kSpecials, Edit::Accept},
        {"a letter while over the maximum", over, 170, 0, "b", 160, kSpecials, Edit::Refuse},
        {"replacing a selection by a shorter text over the maximum", over, 0, 10, "xy", 160,
         kSpecials, Edit::Accept},
        {"replacing a letter by a special character at the maximum", nine + "a", 9, 1, "~", 10,
         kSpecials, Edit::Refuse},
        {"replacing a special character by a letter over the maximum", nine + "~", 9, 1, "a", 10,
         kSpecials, Edit::Accept},
        {"a paste past the maximum", "", 0, 0, QString(10000, u'x'), 160, kSpecials, Edit::Refuse},
        {"a paste up to the maximum", "", 0, 0, QString(160, u'x'), 160, kSpecials, Edit::Accept},
        {"a line break sends", "hello", 5, 0, "\n", 160, kSpecials, Edit::Send},
        {"a line break sends even when full", nine + "a", 10, 0, "\n", 10, kSpecials, Edit::Send},
        {"a range past the end is held inside the text", "abc", 2, 50, "", 1, kSpecials,
         Edit::Accept},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the streamed
    // text names the row that failed.
    for (const Case& c : cases) {
        EXPECT_EQ(ComposerTextRules::checkEdit(c.text, c.location, c.length, c.replacement, c.max,
                                               c.specials),
                  c.expected)
            << c.what;
    }
}

// The counter shows the maximum less the counted length. "[a]{b}" holds four specials and two
// letters, 8 + 2 = 10, so a maximum of 10 leaves "0", which is still shown. "~~~" counts 6 against
// 5, and the negative rest becomes an empty text.
TEST(ComposerTextRulesTest, CounterCountsEverySpecialCharacterOfTheWholeText) {
    struct Case {
        QString text;
        int max;
        QString shown;
    } cases[] = {
        {"", 160, "160"},
        {"€€", 160, "156"},
        {"[a]{b}", 10, "0"},
        {"~~~", 5, ""},  // over the maximum: nothing shown
        {QString(161, u'a'), 160, ""},
        {"😀", 10, "8"},  // a surrogate pair is two units, as the service counts it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComposerTextRules::counterText(
                      ComposerTextRules::charactersLeft(c.text, c.max, kSpecials)),
                  c.shown)
            << c.text.toStdString();
    }
    // The count holds no state: text the screen puts in counts the same as typed text.
    EXPECT_EQ(ComposerTextRules::countedLength("a€b€", kSpecials), 6);
    // Removing one character at position 1 takes out the first "€" and leaves "ab€", so the count
    // falls from 6 to 1 + 1 + 2 = 4.
    EXPECT_EQ(ComposerTextRules::countedLength(ComposerTextRules::editedText("a€b€", 1, 1, ""),
                                               kSpecials),
              4);
}

// The starting box is 30 high in a bar of 40. Content of 50 still counts as one line, while 66
// makes the box 66 and grow 36. Past the maximum the text view is cut to that height, scrolls, and
// moves from (40, 1) to (33, 5). A thumbnail 50 high needs a box of at least 50 + 10 = 60, and its
// width plus 5 shifts the text right by 55.
TEST(ComposerTextRulesTest, GrowthStep) {
    const QRectF box(34, 5, 240, 30);
    const QRectF bar(0, 396, 320, 40);
    struct Case {
        const char* what;
        qreal content;
        qreal max;
        QSizeF thumbnail;
        QRectF textView;
        bool scrolling;
        qreal boxHeight;
        int grow;
    } cases[] = {
        {"one line keeps the box", 36, 100, {}, {40, 1, 240, 36}, false, 30, 0},
        {"a little taller still one line", 50, 100, {}, {40, 1, 240, 50}, false, 30, 0},
        {"a second line grows the box", 66, 100, {}, {40, 1, 240, 66}, false, 66, 36},
        {"past the portrait limit it scrolls", 180, 100, {}, {33, 5, 240, 100}, true, 100, 70},
        {"past the landscape limit it scrolls", 180, 70, {}, {33, 5, 240, 70}, true, 70, 40},
        {"a thumbnail sets the minimum", 36, 100, {50, 50}, {95, 1, 240, 36}, false, 60, 30},
        {"a thumbnail beside a long text", 180, 100, {50, 50}, {88, 5, 240, 100}, true, 100, 70},
    };
    for (const Case& c : cases) {
        ComposerGrowth::Input input;
        input.contentHeight = c.content;
        input.maxHeight = c.max;
        input.thumbnail = c.thumbnail;
        input.textWidth = 240;
        input.box = box;
        input.bar = bar;
        const ComposerGrowth::Result result = ComposerGrowth::step(input);
        EXPECT_EQ(result.textView, c.textView) << c.what;
        EXPECT_EQ(result.scrolling, c.scrolling) << c.what;
        EXPECT_EQ(result.box, QRectF(34, 5, 240, c.boxHeight)) << c.what;
        EXPECT_EQ(result.grow, c.grow) << c.what;
        // The bar grows upwards: its top rises by the amount its height gains, so the bottom edge
        // stays at 436. With grow 36 it goes from (396, 40) to (360, 76).
        EXPECT_EQ(result.bar, QRectF(0, 396 - c.grow, 320, 40 + c.grow)) << c.what;
        // The counter needs a bar higher than 60: 40 + 36 = 76 shows it, an unchanged 40 does not.
        EXPECT_EQ(result.showCounter, 40 + c.grow > 60) << c.what;
    }

    // Shrinking back gives the height back, in whole points.
    ComposerGrowth::Input input;
    input.contentHeight = 20.5;
    input.textWidth = 240;
    // The fractional height tests the rounding: from 66.7 back to a one-line box of 30 is 36.7,
    // and the fraction is dropped towards zero, giving -36.
    input.box = QRectF(34, 5, 240, 66.7);
    input.bar = QRectF(0, 360, 320, 76);
    const ComposerGrowth::Result back = ComposerGrowth::step(input);
    EXPECT_EQ(back.grow, -36);
    EXPECT_EQ(back.bar, QRectF(0, 396, 320, 40));

    // The width is the screen less 80, and with a thumbnail also less its width and 5: 320 - 80 -
    // 55 = 185. The thumbnail's height plays no part.
    EXPECT_EQ(ComposerGrowth::composerTextWidth(320, {}), 240);
    EXPECT_EQ(ComposerGrowth::composerTextWidth(320, {50, 50}), 185);
    EXPECT_EQ(ComposerGrowth::composerTextWidth(480, {50, 38}), 345);
}
