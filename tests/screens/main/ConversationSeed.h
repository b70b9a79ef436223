#pragma once

#include <QDateTime>
#include <QString>

// Conversations written straight into the store for the list's tests: conversation i (from 1)
// is with ConversationSeed::number(i) and its messages are older the higher i is, so the list
// shows them in order 1, 2, 3, ...
namespace ConversationSeed {
// The sending account every seeded message belongs to.
void ensureAccount();
QString number(int conversation);
QString name(int conversation);
// messagesEach messages per conversation, alternately received and sent, the newest of
// conversation 1 at newest; every received one unread unless read is set.
void seed(int conversations, int messagesEach, const QDateTime& newest, bool read = false);
}  // namespace ConversationSeed
