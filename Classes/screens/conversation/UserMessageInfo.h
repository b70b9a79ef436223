#pragma once

#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QString>

#include "model/Message.h"

// The layout of one row of the table-based conversation view, worked out once per row.
class UserMessageInfo {
public:
    // Autoresizing masks: keep the distance from the right edge (sent) or the left (received).
    static constexpr int kFlexibleLeftMargin = 1;
    static constexpr int kFlexibleRightMargin = 4;

    static UserMessageInfo fromMessage(Message& message);

    QImage picture;
    QImage thumb;
    QString text;
    QDateTime date;
    int type = 0;
    QRect msgFrame;
    int mask = 0;
};
