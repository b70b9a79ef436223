#pragma once

#include <QList>
#include <QString>

#include "screens/sending/SendOutcomeText.h"

class Response;

// What the conversation shows after a sent message, in queue order. The composer's texts, with
// one rule of its own: the "sent" text exists only for a service that costs something, so a
// free send shows nothing but the warnings about running out of credit.
class ConversationNotices {
public:
    static QList<ComposerNotice> afterSend(const Response& reply, const QString& senderName,
                                           int serviceId, const QString& serviceName,
                                           int serviceCost, bool canSendInvites);
};
