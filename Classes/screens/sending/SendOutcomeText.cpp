/*
 * Turns a send reply into the localised alerts the composer queues, reading short reply fields and
 * leaving the display to the caller. A field counts as present when its value is not null, so an
 * empty one still counts for most checks. One path reports the sent message with its cost and
 * remaining credit, another gathers the extra notices a reply carries, and a third builds an error
 * text. The lists are in display order, so the order of the appends matters.
 */
#include "screens/sending/SendOutcomeText.h"

#include <QUrl>

#include "model/ServiceId.h"
#include "model/TextValue.h"
#include "service/Response.h"

namespace {
ComposerNotice info(const QString& text) {
    return {qtTrId("Info"), text, AlertTypeOK, true, false};
}

// Differs from info() in the toComposer flag: this alert gets no answer from the composer, which
// suits a text followed by a second alert.
ComposerNotice confirmation(const QString& text) {
    return {qtTrId("Confirm"), text, AlertTypeOK, false, false};
}

// A count above 0 means credit is running out, and 0 means it has run out. The invite hint is used
// just for gift credit that has run out.
QString lowCreditText(int left, bool bought, bool canSendInvites, const QString& serviceName) {
    const char* key = nullptr;
    if (left > 0) {
        key = bought ? "RunningOutBoughtCredit" : "RunningOutGiftCredit";
    } else if (bought) {
        key = "BoughtCreditRunOut";
    } else {
        key = canSendInvites ? "GiftCreditCreditRunOutCanSendInvites" : "GiftCreditCreditRunOut";
    }
    // Both values go into one arg() call, so a "%1" inside the service name is not taken for a
    // placeholder.
    return qtTrId(key).arg(QString::number(left), serviceName);
}
}  // namespace

QString SendOutcomeText::decodedField(const Response& reply, const QString& name) {
    return QUrl::fromPercentEncoding(reply.fieldValueForKey(name).toUtf8());
}

QList<ComposerNotice> SendOutcomeText::outcomeAlerts(const Response& reply,
                                                     const QString& senderName, int serviceId,
                                                     const QString& serviceName,
                                                     bool canSendInvites) {
    QString base = senderName.isEmpty() ? qtTrId("MessageSent")
                                        : qtTrId("MessageSentUsingMirvo").arg(senderName);
    if (!reply.fieldValueForKey("c").isNull()) {
        // The cost text is filled before it is joined to base, so a sender name containing "%1"
        // stays as it is.
        base += ". " + qtTrId("SMSCost").arg(decodedField(reply, "c"));
    }
    const QString left = reply.fieldValueForKey("n");
    if (left.isNull()) {
        return {info(base)};
    }
    const int count = intValue(left);
    // With "n" = "7" and "y" = "1" the result is the confirmation and then RunningOutBoughtCredit.
    // With "n" = "10", or a service id from ServiceIdFirstEditable up, it is one alert with the
    // count appended.
    if (serviceId < ServiceIdFirstEditable && count >= 0 && count <= 9) {
        const QString bought = reply.fieldValueForKey("y");
        const bool isBought = !bought.isNull() && intValue(bought) == 1;
        return {confirmation(base),
                info(lowCreditText(count, isBought, canSendInvites, serviceName))};
    }
    return {info(base + qtTrId("LeftSMSForAccount").arg(left))};
}

QList<ComposerNotice> SendOutcomeText::notices(const Response& reply,
                                               const QString& recipientDisplay,
                                               const std::function<QString(int)>& viralPopupText) {
    QList<ComposerNotice> list;
    const QString update = reply.fieldValueForKey("u");
    if (!update.isNull() && intValue(update) > 0) {
        list.append(info(qtTrId("MirvoUpdate1")));
    }
    const QString serviceText = reply.fieldValueForKey("a");
    if (!serviceText.isNull()) {
        list.append(info(serviceText));
    }
    if (!reply.fieldValueForKey("s").isNull()) {
        list.append(info(qtTrId("SitePromotion")));
    }
    if (!reply.fieldValueForKey("p").isNull()) {
        list.append(info(qtTrId("PersonalPromotion")));
    }
    const int code = intValue(reply.fieldValueForKey("x"));
    // The callback may be an empty std::function, and calling that would throw, so it is tested
    // first.
    if (code > 0 && viralPopupText) {
        const QString popup = viralPopupText(code);
        if (!popup.isEmpty()) {
            // Codes 1, 2 and 4 give a Yes/No alert whose "Yes" invites; another positive code,
            // such as 3, gives a plain OK alert.
            const bool question = code == 1 || code == 2 || code == 4;
            list.append({qtTrId("Important"), fillPlaceholder(popup, recipientDisplay),
                         question ? AlertTypeYesNo : AlertTypeOK, true, question});
        }
    }
    return list;
}

QString SendOutcomeText::specialErrorText(const Response& reply) {
    QString text = Response::alertStringFromResponseCode(reply.intCode());
    const QString detail = decodedField(reply, "t");
    if (!detail.isEmpty()) {
        text += "\n" + detail;
    }
    return text;
}

QString SendOutcomeText::fillPlaceholder(const QString& format, const QString& value) {
    const qsizetype at = format.indexOf(QStringLiteral("%@"));
    if (at < 0) {
        return format;
    }
    // Skips the two characters of the first "%@": in "Hi %@!" it stands at 3, so "Hi " and "!"
    // surround the value. Later ones stay.
    return format.left(at) + value + format.mid(at + 2);
}
