/*
 * Looks up whether a receiver has filtered a sender out; a sender with no entry is not blocked.
 */
#include "AntiSpamFilter.h"

#include "ServiceDatabase.h"

namespace AntiSpamFilter {
bool blocks(ServiceDatabase& database, const std::string& receiver, const std::string& senderName,
            const std::string& senderNumber) {
    // A 0 sorts before a 1, so a blocking entry for either the name or the number wins over an
    // allowing one. With no number, the name is compared twice instead of an empty text.
    const auto row = database.queryOne(
        "SELECT allowed FROM anti_spam WHERE name = ?1 AND (sender = ?2 OR sender = ?3)"
        " ORDER BY allowed LIMIT 1",
        {receiver, senderName, senderNumber.empty() ? senderName : senderNumber});
    return row && row->at("allowed") == "0";
}
}  // namespace AntiSpamFilter
