#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

// What a test has asked the next reply to an action to be. Without a code the action's
// handler answers as usual, after the delay and cut as asked.
struct ScriptedReply {
    std::optional<int> code;
    std::string fields;  // reply text after the code, as it stands
    int delayMs = 0;
    bool cut = false;  // the connection closes half-way through the reply
};

// Scripted replies per action, each used once, in the order they were given.
class ReplyScript {
public:
    void push(const std::string& action, const ScriptedReply& reply);
    std::optional<ScriptedReply> take(const std::string& action);

private:
    std::mutex m_mutex;
    std::map<std::string, std::deque<ScriptedReply>> m_replies;
};
