/*
 * Decides whether a message may be sent, which service id it goes out under and whether a
 * signature still fits. The functions keep no state between calls. A positive status from
 * specialNumberStatusFor, handed to serviceIdForSend, selects the special number service.
 */
#include "screens/composer/ComposerSendChecks.h"

#include "managers/SpecialNumbersManager.h"
#include "model/ServiceId.h"
#include "model/TextValue.h"

// The first failing test decides: recipients are checked before the content, so one bad number
// with no text gives InvalidRecipient, and an empty list with no text gives NoRecipient.
ComposerSendChecks::Result ComposerSendChecks::check(const QList<ContactPtr>& recipients,
                                                     const QString& content) {
    for (const ContactPtr& recipient : recipients) {
        if (!recipient || !recipient->hasValidPhoneNumber()) {
            return {InvalidRecipient, recipient};
        }
    }
    if (recipients.isEmpty()) {
        return {NoRecipient, nullptr};
    }
    if (content.isEmpty()) {
        return {MessageTextMissing, nullptr};
    }
    return {SendAllowed, nullptr};
}

QString ComposerSendChecks::warningText(const Result& result) {
    switch (result.verdict) {
        case NoRecipient:
            return qtTrId("NoRecipient");
        case MessageTextMissing:
            return qtTrId("MessageTextMissing");
        case InvalidRecipient:
            // A null recipient also counts as invalid and has no number to show.
            return qtTrId("InvalidRecipientPhoneNumber")
                .arg(result.invalidRecipient ? result.invalidRecipient->phoneNumber() : QString());
        case SendAllowed:
            break;
    }
    return QString();
}

// Tracking wins over a special number, and both win over the account's own service.
int ComposerSendChecks::serviceIdForSend(bool trackingMessage, int specialNumberStatus,
                                         int accountServiceId) {
    if (trackingMessage) {
        return ServiceIdTracking;
    }
    if (specialNumberStatus > 0) {
        return ServiceIdSpecialNumber;
    }
    return accountServiceId;
}

bool ComposerSendChecks::offersSignature(const QString& signature, int remaining) {
    // The added 1 is the space that withSignature puts in between: a signature of 10 characters
    // needs 11 remaining.
    return !signature.isEmpty() && remaining >= 0 && signature.size() + 1 <= remaining;
}

QString ComposerSendChecks::withSignature(const QString& content, const QString& signature) {
    // Both arguments are filled in one pass, so a %2 typed in the content stays as it is.
    return QStringLiteral("%1 %2").arg(content, signature);
}

// The first special number with a positive service id decides, and later recipients are not looked
// at; 0 means none was found.
int ComposerSendChecks::specialNumberStatusFor(const QList<ContactPtr>& recipients) {
    const std::optional<SpecialNumbersManager::Info> info =
        SpecialNumbersManager::specialNumberInfo();
    for (const ContactPtr& recipient : recipients) {
        if (!recipient || !recipient->isSpecialNumber() || !info) {
            continue;
        }
        const int serviceId = intValue(info->value(recipient->phoneNumber()).value("service_id"));
        if (serviceId > 0) {
            return serviceId;
        }
    }
    return 0;
}
