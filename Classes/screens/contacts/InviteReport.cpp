/*
 * Turns the codes of an invitation reply into report rows, and the rows back into the contacts
 * that can be tried again. A reply is matched to the invitees by position, so rows needs the list
 * in the order it was sent. The way back in failed goes by formatted number instead, since a row
 * holds no position.
 */
#include "screens/contacts/InviteReport.h"

#include "model/TextValue.h"
#include "screens/sending/ReportResult.h"
#include "service/Response.h"

int InviteReport::resultForCode(int code) {
    if (code == 20) {
        return ReportResultOK;
    }
    if (code == 61 || code == 141) {
        return ReportResultAlreadyUser;
    }
    return ReportResultFailed;
}

QList<ReportRow> InviteReport::rows(const QList<ContactPtr>& sent, const Response& response) {
    QList<ReportRow> report;
    const QStringList values = response.arrayForKey("s_");
    for (int i = 0; i < values.size() && i < sent.size(); ++i) {
        const ContactPtr& contact = sent[i];
        // A null invitee still uses up its value, so the contacts after it keep theirs.
        if (!contact) {
            continue;
        }
        report.append(ReportRow{contact->displayString(), contact->formattedPhoneNumber(),
                                resultForCode(intValue(values[i]))});
    }
    return report;
}

int InviteReport::refusalCode(const Response& response) {
    const QStringList values = response.arrayForKey("s_");
    return values.isEmpty() ? response.intCode() : intValue(values.first());
}

QList<ContactPtr> InviteReport::failed(const QList<ContactPtr>& sent,
                                       const QList<ReportRow>& rows) {
    QList<ContactPtr> again;
    for (const ReportRow& row : rows) {
        if (row.result != ReportResultFailed) {
            continue;
        }
        for (const ContactPtr& contact : sent) {
            // The first invitee with the number is taken, so one failed row adds at most one
            // contact.
            if (contact && contact->formattedPhoneNumber() == row.number) {
                again.append(contact);
                break;
            }
        }
    }
    return again;
}
