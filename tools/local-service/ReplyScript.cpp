/*
 * Keeps a first-in, first-out queue per action behind one mutex: push appends and take removes the
 * front.
 */
#include "ReplyScript.h"

void ReplyScript::push(const std::string& action, const ScriptedReply& reply) {
    std::lock_guard lock(m_mutex);
    m_replies[action].push_back(reply);
}

std::optional<ScriptedReply> ReplyScript::take(const std::string& action) {
    std::lock_guard lock(m_mutex);
    auto found = m_replies.find(action);
    // A drained queue stays in the map, so emptiness is checked too.
    if (found == m_replies.end() || found->second.empty()) {
        return std::nullopt;
    }
    ScriptedReply reply = found->second.front();
    found->second.pop_front();
    return reply;
}
