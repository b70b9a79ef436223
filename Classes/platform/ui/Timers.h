#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// One-shot timers bound to an owner: when the owner is deleted first, the timer goes with it
// and never fires, so a late timer cannot reach a screen that has gone.
class Timers {
public:
    // Runs work once after ms milliseconds. The returned timer belongs to the owner and deletes
    // itself after firing; deleting it earlier cancels the work.
    static QTimer* singleShot(int ms, QObject* owner, std::function<void()> work);
};
