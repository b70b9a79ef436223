#pragma once

#include <QIcon>

// The drawn icons of the navigation bar's system items (compose, trash, add, ...).
class BarIcons {
public:
    // A null icon for a kind that shows a title instead.
    static QIcon forSystemItem(int systemItem);
};
