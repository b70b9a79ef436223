/*
 * Converts the raw notification status fields into one value the settings screen can use. Numbers,
 * retry values and states arrive as parallel lists, and filtering by state leaves two lists that
 * still match by position.
 */
#include "screens/settings/NotificationStatusReply.h"

#include "managers/NotificationType.h"
#include "model/Contact.h"
#include "model/TextValue.h"
#include "service/Response.h"

NotificationStatusReply NotificationStatusReply::read(const Response& response) {
    NotificationStatusReply reply;
    const QString free = response.fieldValueForKey("o");
    if (!free.isNull()) {
        auto contact = Contact::create();
        contact->setPhoneNumber("+" + free);
        reply.freeNumber = contact->formattedPhoneNumber();
    }
    reply.classicNumber = response.fieldValueForKey("s");
    const int type = intValue(response.fieldValueForKey("n"));
    if (type == NotificationTypeRing || type == NotificationTypePush) {
        reply.type = type;
    }
    const QStringList numbers = response.arrayForKey("p_n");
    if (numbers.isEmpty()) {
        // Set for an empty number list alone. When numbers are listed but all inactive, the flag
        // stays false and the result has an empty list.
        reply.noConfigurationNeeded = true;
        return reply;
    }
    const QStringList retries = response.arrayForKey("p_a");
    const QStringList states = response.arrayForKey("p_s");
    // With numbers A, B, C, states 1, 0 and retries 3, 5, A keeps 3, B is dropped and C gets an
    // empty retry. Indexing by the original position keeps B's 5 from moving to C.
    for (int i = 0; i < numbers.size(); ++i) {
        // A number without a state of its own counts as active.
        if (i < states.size() && intValue(states[i]) <= 0) {
            continue;
        }
        reply.numbers << "+" + numbers[i];
        // A retry list shorter than the numbers gives the missing ones an empty value.
        reply.retries << (i < retries.size() ? retries[i] : QString(""));
    }
    return reply;
}
