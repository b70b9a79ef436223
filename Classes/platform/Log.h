#pragma once

#include <QString>

#include <functional>

// The system log: plain lines, no levels. Lines go to standard error unless a sink is set
// (tests capture them that way).
class Log {
public:
    using Sink = std::function<void(const QString& line)>;

    static void line(const QString& text);

    // Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
    static Sink setSink(Sink sink);
};
