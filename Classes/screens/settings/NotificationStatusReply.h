#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Response;

// What a notification status reply says, read once: the numbers to keep announcing to (those
// the service lists as active, each with its retry value), the free and classic numbers and
// the announcement type.
struct NotificationStatusReply {
    QStringList numbers;
    QStringList retries;
    // The free number as the contact model formats it; null when the reply has none.
    QString freeNumber;
    QString classicNumber;
    // 0 ring or 1 push; none for any other value.
    std::optional<int> type;
    // The service lists no number for the user: nothing is to be sent back.
    bool noConfigurationNeeded = false;

    static NotificationStatusReply read(const Response& response);
};
