#include "screens/conversation/ConversationNotices.h"

QList<ComposerNotice> ConversationNotices::afterSend(const Response& reply,
                                                     const QString& senderName, int serviceId,
                                                     const QString& serviceName, int serviceCost,
                                                     bool canSendInvites) {
    QList<ComposerNotice> notices =
        SendOutcomeText::outcomeAlerts(reply, senderName, serviceId, serviceName, canSendInvites);
    if (serviceCost > 0) {
        return notices;
    }
    // Without the sent text only the credit warning is left: it is the second of a pair that
    // begins with the confirmation of the sent text.
    if (notices.size() == 2 && !notices.first().toComposer) {
        return {notices.last()};
    }
    return {};
}
