#pragma once

#include <QList>
#include <QString>

#include "model/ContactLike.h"
#include "screens/sending/ReportRow.h"
#include "service/ResponseCode.h"

class Response;

// What a batch of sends asks of the screen that runs it. Every callback has an empty default.
class ComposerBatchDelegate {
public:
    virtual ~ComposerBatchDelegate() = default;

    // Sends one request for this recipient; its result comes back through the batch.
    virtual void sendToRecipient(const ContactPtr& recipient) {}
    // Cancels the request in flight: no result of it may arrive afterwards.
    virtual void cancelRecipientRequest() {}

    // The sending overlay and the send button's title.
    virtual void sendingChanged(bool sending) {}
    // The request for the recipient at position (from 1) of count has just gone out.
    virtual void sendingProgress(int position, int count) {}

    // A recipient was sent: store its copy, count it, update the list, empty the draft.
    virtual void recipientSent(const ContactPtr& recipient) {}
    // The service asks for a captcha. Answers whether the captcha screen is on show; when it
    // cannot be, the recipient counts as failed.
    virtual bool presentCaptcha(const QString& image, const QString& session) { return false; }

    // The one recipient of a batch was sent (senderName empty when none came).
    virtual void singleSent(const ContactPtr& recipient, const Response& reply,
                            const QString& senderName) {}
    // The one recipient of a batch was refused.
    virtual void singleFailed(const ContactPtr& recipient, ResponseCode code) {}
    // Reply 98 for a recipient.
    virtual void specialError(const Response& reply) {}
    // The last reply of a batch was a success: its notices, the inbox, the stored draft.
    virtual void lastSucceeded(const ContactPtr& recipient, const Response& reply) {}
    // A batch of several ended; with failures the message stays, else it is emptied.
    virtual void multipleEnded(bool anyFailed) {}
    // The report of a batch of several, with a retry when some failed.
    virtual void showReport(const QList<ReportRow>& rows, bool retriable) {}
    // The batch ended with the message kept for another try (a failure, 98, Cancel).
    virtual void messageKept() {}
};
