#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "managers/AlertType.h"

class Response;

// One alert the composer queues after a send, built apart from the queue so the rules can be
// checked on their own.
struct ComposerNotice {
    // Already localised.
    QString title;
    QString text;
    AlertType type = AlertTypeOK;
    // Whether the composer answers it; a confirmation of the sent text has no delegate.
    bool toComposer = true;
    // "Yes" invites the recipient.
    bool invites = false;

    bool operator==(const ComposerNotice& other) const = default;
};

// The texts the composer shows for the results of its sends.
class SendOutcomeText {
public:
    // What a one-recipient batch shows after a success, in queue order. senderName is the name
    // of the service that sent (empty when none came); serviceId and serviceName belong to the
    // service the message was sent through, 200 or 201 included.
    static QList<ComposerNotice> outcomeAlerts(const Response& reply, const QString& senderName,
                                               int serviceId, const QString& serviceName,
                                               bool canSendInvites);

    // The notices a successful last reply of a batch carries, in queue order. viralPopupText
    // gives the stored popup text of a code (empty when there is none).
    static QList<ComposerNotice> notices(const Response& reply, const QString& recipientDisplay,
                                         const std::function<QString(int)>& viralPopupText);

    // The warning for reply 98: the code's text, and the reply's decoded text on a new line.
    static QString specialErrorText(const Response& reply);

    // A stored text with one "%@" filled in; the filling is never read as a format itself.
    static QString fillPlaceholder(const QString& format, const QString& value);

    // A reply field percent-decoded as UTF-8.
    static QString decodedField(const Response& reply, const QString& name);
};
