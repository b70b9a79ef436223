/*
 * Gives the time from the replacement source when one is set, otherwise from the system clock.
 */
#include "platform/Clock.h"

namespace {
Clock::Source& source() {
    static Clock::Source current;
    return current;
}
}  // namespace

QDateTime Clock::now() {
    if (source()) {
        return source()();
    }
    return QDateTime::currentDateTime();
}

void Clock::setSource(Source newSource) {
    source() = std::move(newSource);
}
