#pragma once

#include <QString>

#include "model/ContactLike.h"
#include "model/Message.h"

// Model objects the request tests start from.
namespace ModelSeed {
// A message MessageManager can send: the text to the contact, on an unstored account of the
// Standard service.
MessagePtr sendableMessage(const ContactPtr& to, const QString& text);
// Stores an active (or not) social network; false when the store refuses it.
bool addSocialNetwork(int id, int position, int credentials, const QString& user,
                      const QString& password, int active = 1);
}  // namespace ModelSeed
