#pragma once

#include <QDateTime>

#include <functional>

// The time of day as the program sees it. Tests replace it to drive dates of their own.
class Clock {
public:
    using Source = std::function<QDateTime()>;

    static QDateTime now();
    // An empty source restores the system clock.
    static void setSource(Source source);
};
