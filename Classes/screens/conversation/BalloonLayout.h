#pragma once

#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// The arithmetic of the balloon column, apart from any widget: when a row shows a date, where a
// row's text and picture go, how high a row is, where a new row is inserted and how far the
// rows slide when some are deleted.
class BalloonLayout {
public:
    static constexpr int kDateRowSeconds = 600;
    static constexpr int kDateRowHeight = 30;
    static constexpr int kTextWidthWithPicture = 150;
    static constexpr int kTextWidth = 200;
    static constexpr int kPictureBoxWidth = 100;
    static constexpr int kPictureBoxHeight = 150;
    // The column starts below the earlier button; the later button takes this much at the end.
    static constexpr int kEarlierButtonSpace = 48;
    static constexpr int kLaterButtonSpace = 50;
    static constexpr int kEditShift = 50;

    // A date row when there was none yet, or 600 s or more have passed since the last one.
    static bool showsDate(const QDateTime& lastDateRow, const QDateTime& date);

    struct Row {
        QRect text;      // the text's frame (before it is centred beside a taller picture)
        QPoint picture;  // where the picture goes (only with one)
        int height = 0;
    };
    // One row of a column of that width: sent messages at the right with the picture at the
    // left, received ones the other way round.
    static Row row(bool sent, const QSize& textSize, const QSize& pictureSize, bool showDate,
                   int width);
    // The text frame moved down to sit centred beside a taller picture.
    static QRect centredText(const QRect& text, int pictureHeight);
    // The bubble drawn around the text frame.
    static QRect bubble(const QRect& text);

    // Where a message of that date goes among rows of these dates (oldest first): after the
    // last row with an earlier date, so before rows of the same date.
    static int insertionIndex(const QList<QDateTime>& rowDates, const QDateTime& date);

    // For rows of these heights, those ticked deleted: how far each row left behind slides up
    // (0 for the ticked ones, which slide out).
    static QList<int> slideUpDistances(const QList<int>& heights, const QList<bool>& ticked);
};
