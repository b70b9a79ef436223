#pragma once

#include <QString>

#include <functional>

// Plays a short sound of the bundle ("<name>.wav") once, without waiting for it to end.
class SoundPlayer {
public:
    using Sink = std::function<void(const QString& name)>;

    static void play(const QString& name);
    // For tests: plays go to the sink instead of the speakers; empty restores them.
    static void setSink(Sink sink);
};
