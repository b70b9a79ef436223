/*
 * Computes the balloon column's geometry and order from plain values and keeps no state between
 * calls. The frame from row goes through centredText when a picture stands beside it, and bubble
 * then wraps the result.
 */
#include "screens/conversation/BalloonLayout.h"

#include <algorithm>

bool BalloonLayout::showsDate(const QDateTime& lastDateRow, const QDateTime& date) {
    if (!lastDateRow.isValid()) {
        return true;
    }
    // 599 s after the last date row gives false, 600 s true; an earlier date counts negative and
    // gives false.
    return date.isValid() && lastDateRow.secsTo(date) >= kDateRowSeconds;
}

BalloonLayout::Row BalloonLayout::row(bool sent, const QSize& textSize, const QSize& pictureSize,
                                      bool showDate, int width) {
    Row row;
    const int textY = showDate ? 47 : 15;
    // A sent text 100 wide in a 320 column starts at 185 and ends 35 short of the right edge.
    const int textX = sent ? width - (textSize.width() + 35) : 35;
    row.text = QRect(QPoint(textX, textY), textSize);
    const bool picture = !pictureSize.isEmpty();
    if (picture) {
        // The received picture keeps its distance from the right edge as the column widens.
        row.picture = QPoint(sent ? 10 : width - 110, textY - 5);
    }
    int height = textSize.height() + 35;
    if (picture) {
        // A text 20 high needs 55, but beside a picture 150 high the row takes 165.
        height = std::max(height, pictureSize.height() + 15);
    }
    row.height = height + (showDate ? kDateRowHeight : 0);
    return row;
}

QRect BalloonLayout::centredText(const QRect& text, int pictureHeight) {
    if (pictureHeight <= text.height()) {
        return text;
    }
    return text.translated(0, (pictureHeight - text.height()) / 2);
}

QRect BalloonLayout::bubble(const QRect& text) {
    return QRect(text.x() - 17, text.y() - 5, text.width() + 34, text.height() + 12);
}

int BalloonLayout::insertionIndex(const QList<QDateTime>& rowDates, const QDateTime& date) {
    // Searching from the end, a newest message stops at once. For rows at 10:00, 10:05 and 10:05,
    // a new 10:05 gets index 1.
    int index = int(rowDates.size());
    while (index > 0 && !(date > rowDates.at(index - 1))) {
        --index;
    }
    return index;
}

QList<int> BalloonLayout::slideUpDistances(const QList<int>& heights, const QList<bool>& ticked) {
    QList<int> distances;
    int total = 0;
    for (qsizetype i = 0; i < heights.size(); ++i) {
        // Heights 55, 85, 55 with the middle row ticked give 0, 0, 85. Rows beyond the end of
        // ticked count as not ticked.
        if (i < ticked.size() && ticked.at(i)) {
            total += heights.at(i);
            distances.append(0);
        } else {
            distances.append(total);
        }
    }
    return distances;
}
