/*
 * Runs a batch as a chain: a scheduled step calls sendNextMessage, which hands one recipient to
 * the delegate, and the result of that request records the outcome and leads to the next step. The
 * outstanding mark is the lock of this chain: it is set when a request goes out, and a result has
 * to take it before it counts. A captcha keeps the mark set and moves the right to answer to the
 * captcha screen. When the index has passed the last recipient, sending ends and a batch of
 * several schedules its report.
 */
#include "screens/composer/ComposerBatch.h"

#include "screens/sending/ReportResult.h"
#include "service/Response.h"

ComposerBatch::ComposerBatch(ComposerBatchDelegate* delegate, QObject* parent)
    : QObject(parent),
      m_delegate(delegate),
      m_scheduler(std::make_unique<TimerStepScheduler>(this)) {}

ComposerBatch::~ComposerBatch() = default;

void ComposerBatch::setScheduler(std::unique_ptr<StepScheduler> scheduler) {
    // Handles belong to the scheduler that issued them, so pending steps are cancelled before it
    // is replaced.
    cancelSteps();
    m_scheduler = std::move(scheduler);
}

bool ComposerBatch::start(const QList<ContactPtr>& recipients) {
    if (m_sending) {
        return false;
    }
    // The report of the previous batch may still be waiting; it would otherwise open during this
    // batch with this batch's rows.
    cancelSteps();
    m_reportShown = false;
    m_recipients = recipients;
    m_report.clear();
    m_failed.clear();
    m_index = 0;
    m_inFlight.reset();
    m_outstanding = false;
    m_captchaShown = false;
    m_lastFailed = false;
    setSending(true);
    m_stepHandle = m_scheduler->schedule(kFirstSendDelayMs, [this] {
        m_stepHandle = 0;
        sendNextMessage();
    });
    return true;
}

void ComposerBatch::cancel() {
    if (!m_sending) {
        return;
    }
    if (m_outstanding && m_delegate) {
        m_delegate->cancelRecipientRequest();
    }
    m_outstanding = false;
    m_captchaShown = false;
    cancelSteps();
    setSending(false);
    if (m_delegate) {
        m_delegate->messageKept();
    }
}

// Callers need this snapshot because continuing the batch moves m_index and m_inFlight on before
// they are done. With three recipients and the second in flight it holds sentCount 2 and count 3.
bool ComposerBatch::takeInFlight(Source source, InFlight& inFlight) {
    if (!m_outstanding || m_captchaShown != (source == Source::Captcha)) {
        return false;
    }
    m_outstanding = false;
    inFlight = {m_inFlight, m_index, int(m_recipients.size())};
    return true;
}

void ComposerBatch::messageSent(const Response& reply, const QString& senderName, Source source) {
    InFlight sent;
    if (!takeInFlight(source, sent)) {
        return;
    }
    if (m_delegate) {
        m_delegate->recipientSent(sent.recipient);
    }
    record(sent.recipient, ReportResultOK);
    // Without a captcha this sends the next request or ends the batch before it returns, so for
    // the last recipient the callbacks below come after sending has ended.
    continueAfterResult();
    if (sent.sentCount < sent.count) {
        return;
    }
    if (sent.count == 1 && m_delegate) {
        m_delegate->singleSent(sent.recipient, reply, senderName);
    }
    if (m_delegate) {
        m_delegate->lastSucceeded(sent.recipient, reply);
    }
}

void ComposerBatch::requestSuccess(const Response& reply, Source source) {
    messageSent(reply, QString(), source);
}

void ComposerBatch::messageError(ResponseCode code, Source source) {
    InFlight failed;
    if (!takeInFlight(source, failed)) {
        return;
    }
    fail(failed.recipient);
    continueAfterResult();
    if (failed.count == 1 && failed.sentCount == 1 && m_delegate) {
        m_delegate->singleFailed(failed.recipient, code);
    }
}

void ComposerBatch::specialMessageError(const Response& reply, Source source) {
    InFlight refused;
    if (!takeInFlight(source, refused)) {
        return;
    }
    // Alone, the message stays on screen for another try; in a batch of several the report
    // and the retry must know of it.
    if (refused.count > 1) {
        fail(refused.recipient);
    } else {
        // No report row and no entry for the retry are made here: this mark alone makes
        // sendNextMessage tell the delegate that the message is kept.
        m_lastFailed = true;
    }
    if (m_delegate) {
        m_delegate->specialError(reply);
    }
    continueAfterResult();
}

void ComposerBatch::showCaptcha(const QString& image, const QString& session) {
    if (!m_outstanding || m_captchaShown) {
        return;
    }
    if (m_delegate && m_delegate->presentCaptcha(image, session)) {
        m_captchaShown = true;
        return;
    }
    // Nobody can answer it: the recipient fails and stays retriable.
    m_outstanding = false;
    // The outstanding mark has to be down by now, or sendNextMessage would return without going
    // on.
    fail(m_inFlight);
    sendNextMessage();
}

void ComposerBatch::composerWillAppear() {
    if (!m_sending) {
        return;
    }
    m_noMessageReport = true;
    checkForCaptchaShown();
}

void ComposerBatch::continueAfterResult() {
    // Says that a result did arrive, so that checkForCaptchaShown does not overwrite the recorded
    // result with a failure.
    m_noMessageReport = false;
    if (!checkForCaptchaShown()) {
        sendNextMessage();
    }
}

bool ComposerBatch::checkForCaptchaShown() {
    if (!m_captchaShown) {
        return false;
    }
    setSending(true);
    m_captchaShown = false;
    if (m_noMessageReport) {
        // Back without a result: whatever the captcha screen still has pending is not ours.
        m_outstanding = false;
        fail(m_inFlight);
    } else {
        m_noMessageReport = true;
    }
    m_scheduler->cancel(m_stepHandle);
    m_stepHandle = m_scheduler->schedule(kAfterCaptchaDelayMs, [this] {
        m_stepHandle = 0;
        sendNextMessage();
    });
    return true;
}

void ComposerBatch::sendNextMessage() {
    if (!m_sending || m_outstanding) {
        return;
    }
    if (m_index < m_recipients.size()) {
        m_inFlight = m_recipients.at(m_index);
        // Index and mark are set before the delegate is called, so a result that comes back from
        // within sendToRecipient can already be taken. Once raised, the index is also the
        // recipient's position counted from 1.
        ++m_index;
        m_outstanding = true;
        if (m_delegate) {
            m_delegate->sendingProgress(m_index, int(m_recipients.size()));
            m_delegate->sendToRecipient(m_inFlight);
        }
        return;
    }
    setSending(false);
    // With one recipient m_index ends at 1 and no report follows; with an empty list it stays 0
    // and nothing more is called.
    if (m_index > 1) {
        multipleSendEnded();
    } else if (m_lastFailed && m_delegate) {
        m_delegate->messageKept();
    }
}

void ComposerBatch::record(const ContactPtr& recipient, int result) {
    m_lastFailed = result != ReportResultOK;
    if (!recipient) {
        return;
    }
    const QString number = recipient->formattedPhoneNumber();
    // Rows are keyed by the formatted number: two recipients with the same number share one row,
    // and the later result replaces the earlier.
    for (ReportRow& row : m_report) {
        if (row.number == number) {
            row.result = result;
            return;
        }
    }
    m_report.append({recipient->displayString(), number, result});
}

void ComposerBatch::fail(const ContactPtr& recipient) {
    record(recipient, ReportResultFailed);
    if (recipient && !m_failed.contains(recipient)) {
        m_failed.append(recipient);
    }
}

void ComposerBatch::multipleSendEnded() {
    const bool anyFailed = !m_failed.isEmpty();
    if (m_delegate) {
        m_delegate->multipleEnded(anyFailed);
        if (anyFailed) {
            m_delegate->messageKept();
        }
    }
    if (!m_reportShown && m_reportHandle == 0) {
        m_reportHandle = m_scheduler->schedule(kReportDelayMs, [this] {
            m_reportHandle = 0;
            showReportView();
        });
    }
}

void ComposerBatch::showReportView() {
    if (m_reportShown) {
        return;
    }
    m_reportShown = true;
    if (m_delegate) {
        m_delegate->showReport(m_report, !m_failed.isEmpty());
    }
}

void ComposerBatch::setSending(bool sending) {
    if (m_sending == sending) {
        return;
    }
    m_sending = sending;
    if (m_delegate) {
        m_delegate->sendingChanged(sending);
    }
}

void ComposerBatch::cancelSteps() {
    if (!m_scheduler) {
        return;
    }
    m_scheduler->cancel(m_stepHandle);
    m_scheduler->cancel(m_reportHandle);
    // Zero stands for no pending step, which multipleSendEnded relies on before it schedules a
    // report.
    m_stepHandle = 0;
    m_reportHandle = 0;
}
