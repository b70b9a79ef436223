/*
 * Builds the two texts that name an account, one for the account row and one for the picker. The
 * one-argument forms fetch today's count and hand it to the two-argument forms, which decide for
 * themselves whether it is shown.
 */
#include "screens/blocks/accountpicker/AccountLabels.h"

#include "model/ServiceId.h"

bool AccountLabels::showsCount(const Account& account) {
    return account.service() && account.service()->sId() >= ServiceIdFirstEditable;
}

QString AccountLabels::rowName(const Account& account) {
    // The count is read only for accounts that show it; for the others the 0 passed on never
    // reaches the text.
    return rowName(account, showsCount(account) ? account.sentMessagesToday() : 0);
}

QString AccountLabels::pickerName(const Account& account) {
    return pickerName(account, showsCount(account) ? account.sentMessagesToday() : 0);
}

QString AccountLabels::rowName(const Account& account, int sentToday) {
    QString name = account.completeName().remove("SMS").trimmed();
    if (showsCount(account)) {
        name += QString(" (%1)").arg(sentToday);
    }
    return name;
}

QString AccountLabels::pickerName(const Account& account, int sentToday) {
    QString name = account.completeNameWithoutPrefix();
    if (showsCount(account)) {
        name += QString(" (%1)").arg(sentToday);
    }
    return name;
}
