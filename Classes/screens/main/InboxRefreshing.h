#pragma once

// The main screen, told to download the inbox (with its title spinner).
class InboxRefreshing {
public:
    virtual ~InboxRefreshing() = default;
    virtual void refreshMirvoIn() = 0;
};
