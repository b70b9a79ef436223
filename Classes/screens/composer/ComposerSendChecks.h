#pragma once

#include <QList>
#include <QString>

#include "model/ContactLike.h"

// The checks the composer runs when the user asks to send, apart from the widgets.
class ComposerSendChecks {
public:
    enum Verdict {
        SendAllowed,
        NoRecipient,
        InvalidRecipient,
        MessageTextMissing,
    };

    struct Result {
        Verdict verdict = SendAllowed;
        // The first recipient whose number is not valid, for InvalidRecipient.
        ContactPtr invalidRecipient;
    };

    // The numbers are judged before the missing recipients or text are reported, so an invalid
    // number wins over an empty text.
    static Result check(const QList<ContactPtr>& recipients, const QString& content);
    // The warning for a refused send; empty for SendAllowed.
    static QString warningText(const Result& result);

    // The service id a send carries in place of its account's: tracking for a message to the
    // tracking number, the special-number id while a special number is among the recipients,
    // else the account's own.
    static int serviceIdForSend(bool trackingMessage, int specialNumberStatus,
                                int accountServiceId);

    // Whether to offer the signature: it must fit, with the blank that joins it, into what is
    // left of the maximum at this moment. remaining < 0 means the text is already too long.
    static bool offersSignature(const QString& signature, int remaining);
    static QString withSignature(const QString& content, const QString& signature);

    // The special-number status of a list of recipients, as the recipients row reports it when
    // they are added one by one: the service id of the first special number that has one, else 0.
    static int specialNumberStatusFor(const QList<ContactPtr>& recipients);
};
