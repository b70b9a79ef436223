/*
 * Builds a fresh message for sending and a duplicate of the composed one for storing, each with
 * one receiver.
 */
#include "screens/composer/ComposerOutgoing.h"

#include "model/MessageType.h"

MessagePtr ComposerOutgoing::outgoingMessage(const Message& composed, const ContactPtr& recipient,
                                             int serviceId) {
    auto message = Message::create();
    AccountPtr account = composed.account();
    // Copied on two levels, since a copied account may still share its service object. With an
    // account on service 2 and serviceId 5, only the copies get 5; with equal ids the composed
    // message's account is used as it is.
    if (account && account->service() && account->service()->sId() != serviceId) {
        account = std::make_shared<Account>(*account);
        auto service = std::make_shared<Service>(*account->service());
        service->setSId(serviceId);
        account->setService(service);
    }
    message->editAccount(account, LCRStatusFixed);
    message->setContent(composed.content());
    message->setReceivers({recipient});
    message->setPicture(composed.picture());
    return message;
}

MessagePtr ComposerOutgoing::sentCopy(const Message& composed, const Message& outgoing,
                                      const ContactPtr& recipient) {
    MessagePtr copy = composed.distinctCopy();
    copy->setRead(1);
    // Id and date are reset so that those of the composed message are not carried over.
    copy->setMsgId(0);
    copy->setDate(QDateTime());
    copy->setReceivers({recipient});
    copy->setContent(outgoing.content());
    return copy;
}
