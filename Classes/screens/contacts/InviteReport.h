#pragma once

#include <QList>
#include <QString>

#include "model/ContactLike.h"
#include "screens/sending/ReportRow.h"

class Response;

// What an invitation reply means for the invitees it was sent to.
class InviteReport {
public:
    // The per-invitee report of a reply: the i-th "s_" value belongs to the i-th invitee as
    // sent; 20 is sent, 61 or 141 already a user, anything else failed. Values beyond the
    // invitees are ignored; invitees without a value are left out.
    static QList<ReportRow> rows(const QList<ContactPtr>& sent, const Response& response);
    static int resultForCode(int code);
    // The code whose text a refusal shows: the first "s_" value when the reply has one, else
    // the reply's own code.
    static int refusalCode(const Response& response);
    // The invitees of the report that failed (not those already users), in report order.
    static QList<ContactPtr> failed(const QList<ContactPtr>& sent, const QList<ReportRow>& rows);
};
