/*
 * Checks how a composed message is turned into the copy handed to sending and the copy kept as
 * sent, each for one recipient. The outgoing copy may carry another service id and a shortened
 * text; the kept copy takes that text but goes back to the composed message's account. The
 * composed message itself must come out unchanged.
 */
#include <gtest/gtest.h>

#include "model/MessageType.h"
#include "model/MirvoContact.h"
#include "model/ServiceId.h"
#include "screens/composer/ComposerOutgoing.h"

namespace {
// The values differ from what the copies should hold, so a missed change shows: id -1 against 0, a
// valid date against none, two receivers against one, automatic routing against fixed.
MessagePtr composedMessage() {
    auto service = std::make_shared<Service>();
    service->setSId(ServiceIdStandard);
    service->setName("Standard");
    auto account = std::make_shared<Account>();
    account->setAId(7);
    account->setService(service);
    auto message = Message::create();
    message->setMsgId(-1);
    message->editAccount(account, LCRStatusAutomatic);
    message->setReceivers({MirvoContact::create("+393331000001", "Ann"),
                           MirvoContact::create("+393331000002", "Bob")});
    message->setContent("Hello there");
    message->setDate(QDateTime::currentDateTimeUtc());
    return message;
}

TEST(ComposerOutgoingTest, TheWrittenServiceIdStaysOnTheOutgoingCopy) {
    const MessagePtr composed = composedMessage();
    const ContactPtr bob = composed->receivers().at(1);
    for (int serviceId : {int(ServiceIdSpecialNumber), int(ServiceIdTracking)}) {
        const MessagePtr outgoing = ComposerOutgoing::outgoingMessage(*composed, bob, serviceId);
        EXPECT_EQ(outgoing->account()->service()->sId(), serviceId);
        EXPECT_EQ(outgoing->account()->aId(), 7);
        EXPECT_EQ(outgoing->account()->service()->name(), "Standard");
        // Account and service are shared pointers, so writing the new id without copying both
        // would also change the composed message here.
        EXPECT_EQ(composed->account()->service()->sId(), ServiceIdStandard);
        EXPECT_EQ(outgoing->receivers(), QList<ContactPtr>{bob});
        EXPECT_EQ(outgoing->leastCostRoutingStatus(), LCRStatusFixed);
        EXPECT_EQ(outgoing->content(), "Hello there");
    }
    const MessagePtr plain = ComposerOutgoing::outgoingMessage(*composed, bob, ServiceIdStandard);
    // The requested id already equals the account's own, so the very same account object is
    // expected, by pointer.
    EXPECT_EQ(plain->account(), composed->account()) << "nothing written, nothing copied";
    EXPECT_EQ(composed->receivers().size(), 2);
    EXPECT_EQ(composed->leastCostRoutingStatus(), LCRStatusAutomatic);
}

TEST(ComposerOutgoingTest, TheSentCopyKeepsTheTextThatWasSent) {
    const MessagePtr composed = composedMessage();
    const ContactPtr ann = composed->receivers().at(0);
    const MessagePtr outgoing =
        ComposerOutgoing::outgoingMessage(*composed, ann, ServiceIdSpecialNumber);
    outgoing->setContent("Hello");  // the sender cut it to the service's maximum
    const MessagePtr copy = ComposerOutgoing::sentCopy(*composed, *outgoing, ann);
    EXPECT_EQ(copy->content(), "Hello");
    EXPECT_EQ(copy->receivers(), QList<ContactPtr>{ann});
    EXPECT_EQ(copy->msgId(), 0);
    EXPECT_EQ(copy->read(), 1);
    EXPECT_FALSE(copy->date().isValid());
    // The outgoing account holds ServiceIdSpecialNumber at this point, so the pointer match shows
    // that the account came from the composed message.
    EXPECT_EQ(copy->account(), composed->account()) << "stored under the user's own account";
    EXPECT_EQ(composed->content(), "Hello there");
    EXPECT_EQ(composed->msgId(), -1);
}
}  // namespace
