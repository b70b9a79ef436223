/*
 * Builds model objects through their setters, so a test can start from a given state without
 * driving the screens. The message is only assembled in memory, while the network is also handed
 * to AccountManager for storing.
 */
#include "support/ModelSeed.h"

#include "managers/AccountManager.h"
#include "model/Account.h"
#include "model/ServiceId.h"
#include "model/SocialService.h"

namespace ModelSeed {
MessagePtr sendableMessage(const ContactPtr& to, const QString& text) {
    auto account = std::make_shared<Account>();
    account->setService(AccountManager::serviceWithId(ServiceIdStandard));
    auto message = Message::create();
    message->setAccount(account);
    message->setReceivers({to});
    message->setContent(text);
    return message;
}

// The name follows from the id: id 3 gives "net 3". A save result of zero still counts as success;
// only a negative one is a refusal.
bool addSocialNetwork(int id, int position, int credentials, const QString& user,
                      const QString& password, int active) {
    auto network = std::make_shared<SocialService>();
    network->setSId(id);
    network->setName(QString("net %1").arg(id));
    network->setPosition(position);
    network->setCredentials(credentials);
    network->setUsername(user);
    network->setPassword(password);
    network->setActive(active);
    return AccountManager::saveSocialService(network) >= 0;
}
}  // namespace ModelSeed
