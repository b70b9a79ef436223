/*
 * Works out which slice of a conversation is on show, as values only: each step returns a new
 * window from the current one and the caller's total.
 */
#include "screens/conversation/MessageWindow.h"

#include <algorithm>

MessageWindow MessageWindow::initial(int total) {
    MessageWindow window;
    if (total <= kPageSize) {
        window.length = std::max(0, total);
        return window;
    }
    window.start = total - kPageSize;
    window.length = kPageSize;
    window.earlierShown = true;
    return window;
}

MessageWindow MessageWindow::earlier(int total) const {
    if (total <= kPageSize) {
        return initial(total);
    }
    MessageWindow window = *this;
    window.length = kPageSize;
    if (start <= kPageSize) {
        window.start = 0;
        window.earlierShown = false;
    } else {
        window.start = start - kPageSize;
    }
    window.laterShown = true;
    return window;
}

MessageWindow MessageWindow::later(int total) const {
    if (total <= kPageSize) {
        return initial(total);
    }
    MessageWindow window = *this;
    window.start = start + length;
    window.length = kPageSize;
    // With 41 messages and a window of 0 to 19, start becomes 20 and 40 >= 40 holds; min(20, 21)
    // keeps 20 and the length grows to 21, so message 20 is not passed over.
    if (window.start + window.length >= total - 1) {
        window.start = std::min(window.start, total - kPageSize);
        window.length = total - window.start;
        window.laterShown = false;
    }
    window.earlierShown = true;
    return window;
}
