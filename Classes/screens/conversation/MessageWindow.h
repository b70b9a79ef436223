#pragma once

// Which messages of a conversation the balloon column shows: all of them up to 20, else a
// window of 20 counted from the oldest, moved by the earlier and later buttons. The column
// passes the total as it stands, and the window grows and shrinks with the messages added and
// deleted in it, so that paging neither skips a message nor misses the newest.
struct MessageWindow {
    static constexpr int kPageSize = 20;

    int start = 0;
    int length = 0;
    bool earlierShown = false;
    bool laterShown = false;

    bool operator==(const MessageWindow& other) const = default;

    // The newest 20 (or all), with the earlier button when there are more.
    static MessageWindow initial(int total);
    // The 20 before the window; at 20 or less from the start it starts at 0 and the earlier
    // button goes.
    MessageWindow earlier(int total) const;
    // The 20 after the window; once that reaches the last message but one it snaps to the
    // newest 20 (21 when 20 would pass over a message) and the later button goes.
    MessageWindow later(int total) const;
};
