/*
 * Checks the placing of balloons as plain arithmetic, without widgets. clear() takes the label's
 * width and starts afresh, each place() returns the next frame, and viewHeight() follows from the
 * lines used so far. The second test covers the shortening of a balloon's text.
 */
#include <QList>

#include <gtest/gtest.h>

#include "screens/blocks/recipients/BalloonFlowLayout.h"

TEST(BalloonFlowLayoutTest, BalloonsFlowAfterTheLabelAndWrap) {
    struct Case {
        const char* what;
        QList<qreal> widths;
        QList<QRectF> frames;
        qreal height;
    } cases[] = {
        {"none", {}, {}, 60},
        {"the first balloon after a label 25 wide", {60}, {{35, 5, 60, 30}}, 60},
        {"exactly up to the first line's limit stays",
         {60, 155},
         {{35, 5, 60, 30}, {100, 5, 155, 30}},
         60},
        {"one point more wraps", {60, 156}, {{35, 5, 60, 30}, {5, 40, 156, 30}}, 75},
        {"later lines reach 280",
         {220, 270, 270},
         {{35, 5, 220, 30}, {5, 40, 270, 30}, {5, 75, 270, 30}},
         110},
        {"a balloon wider than any line sits alone",
         {300, 40},
         {{5, 40, 300, 30}, {5, 75, 40, 30}},
         110},
    };
    for (const Case& c : cases) {
        BalloonFlowLayout layout;
        layout.clear(25);
        QList<QRectF> frames;
        // On the first line a balloon may end at 255: 100 + 155 stays, 100 + 156 moves to x 5, y
        // 40. Two lines then give a height of 5 + 2 * 35 = 75, while one line gives 60.
        for (qreal width : c.widths) {
            frames.append(layout.place(QSizeF(width, 30)));
        }
        EXPECT_EQ(frames, c.frames) << c.what;
        EXPECT_EQ(layout.viewHeight(false), c.height) << c.what;
        EXPECT_EQ(layout.viewHeight(true), 60) << c.what;
    }

    // Starting afresh forgets the lines.
    BalloonFlowLayout layout;
    layout.clear(25);
    layout.place(QSizeF(250, 30));
    layout.place(QSizeF(250, 30));
    layout.clear(25);
    EXPECT_EQ(layout.place(QSizeF(60, 30)), QRectF(35, 5, 60, 30));
}

// Twenty units stay whole; 21 become 17 plus three dots. The smile takes two UTF-16 units, so a
// plain cut at 17 would split it.
TEST(BalloonFlowLayoutTest, LongTextsAreCutToSeventeenAndDots) {
    const QString smile = QString::fromUtf8("😀");
    struct Case {
        QString text;
        QString shown;
    } cases[] = {
        {"12345678901234567890", "12345678901234567890"},
        {"123456789012345678901", "12345678901234567..."},
        {"Nicolò Bernardi-Zanetti", "Nicolò Bernardi-Z..."},
        // The seventeenth unit is the first half of a pair: the whole pair goes.
        {QString(16, u'a') + smile + "bcdef", QString(16, u'a') + "..."},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BalloonFlowLayout::balloonText(c.text), c.shown) << c.text.toStdString();
    }
}
