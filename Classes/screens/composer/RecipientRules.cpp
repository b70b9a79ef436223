/*
 * Works out the recipients row's lock status, height and type-ahead area from the values passed
 * in, keeping no state of its own.
 */
#include "screens/composer/RecipientRules.h"

#include <algorithm>

#include "managers/SpecialNumbersManager.h"
#include "model/TextValue.h"

int RecipientRules::specialNumberServiceId(const ContactLike& contact) {
    if (!contact.isSpecialNumber()) {
        return 0;
    }
    const auto info = SpecialNumbersManager::specialNumberInfo();
    if (!info) {
        return 0;
    }
    const auto entry = info->constFind(contact.phoneNumber());
    // A special number missing from the table gives 0, like an ordinary one.
    return entry == info->constEnd() ? 0 : intValue(entry->value("service_id"));
}

int RecipientRules::specialNumberStatus(const QList<ContactPtr>& receivers) {
    for (const ContactPtr& contact : receivers) {
        const int serviceId = contact ? specialNumberServiceId(*contact) : 0;
        if (serviceId > 0) {
            return serviceId;
        }
    }
    return 0;
}

// The fraction is cut off before the 35 is added: 62.8 with recipients gives 97.
int RecipientRules::cellHeight(qreal balloonsHeight, bool hasRecipients) {
    return int(balloonsHeight) + (hasRecipients ? 35 : 0);
}

QRectF RecipientRules::typeAheadFrame(int rowHeight, bool landscape) {
    const qreal width = landscape ? 480 : 320;
    const qreal bottom = landscape ? 115 : 201;
    // A row 46 high in portrait leaves 155; one 130 high in landscape would leave -15, so 0 is
    // used.
    return QRectF(0, rowHeight, width, std::max<qreal>(0, bottom - rowHeight));
}
