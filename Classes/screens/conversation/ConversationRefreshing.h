#pragma once

// A conversation screen, told to download what arrived for it.
class ConversationRefreshing {
public:
    virtual ~ConversationRefreshing() = default;
    virtual void refreshMessages() = 0;
};
