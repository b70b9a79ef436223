#pragma once

#include <QList>
#include <QObject>

#include <memory>

#include "model/ContactLike.h"
#include "platform/DelegateRef.h"
#include "screens/blocks/StepScheduler.h"
#include "screens/composer/ComposerBatchDelegate.h"
#include "screens/sending/ReportRow.h"

// One batch of sends: one request per recipient, strictly one after the other, with the
// results kept for the report, captchas waited for, and the failed recipients kept for a
// retry. A result that arrives while none of its requests is outstanding is ignored, so a
// late or second answer can never be counted for another recipient.
class ComposerBatch : public QObject {
    Q_OBJECT

public:
    static constexpr int kFirstSendDelayMs = 100;
    static constexpr int kAfterCaptchaDelayMs = 500;
    static constexpr int kReportDelayMs = 1100;

    // Where a result comes from: the request in flight, or the captcha screen that answered
    // that request's captcha.
    enum class Source { Request, Captcha };

    explicit ComposerBatch(ComposerBatchDelegate* delegate, QObject* parent = nullptr);
    ~ComposerBatch() override;

    // For tests: a scheduler of their own in place of the timers.
    void setScheduler(std::unique_ptr<StepScheduler> scheduler);

    // Starts a batch over these recipients; does nothing while one runs (answers false).
    bool start(const QList<ContactPtr>& recipients);
    // Stops at once: the request in flight is cancelled, nothing more is sent or reported.
    void cancel();

    // The results of the request in flight, from the sender or relayed by the captcha screen.
    // Each is taken only from the source that can have it: the captcha screen's while its
    // captcha is on show, the request's otherwise.
    void messageSent(const Response& reply, const QString& senderName,
                     Source source = Source::Request);
    // A plain acknowledgement counts as sent without a service name: retrying it would
    // charge twice.
    void requestSuccess(const Response& reply, Source source = Source::Request);
    void messageError(ResponseCode code, Source source = Source::Request);
    void specialMessageError(const Response& reply, Source source = Source::Request);
    void showCaptcha(const QString& image, const QString& session);

    // The composer is about to appear during a batch: a captcha screen left without a result
    // counts its recipient as failed and the batch goes on.
    void composerWillAppear();

    bool sending() const { return m_sending; }
    // A request of this batch waits for its result (also while its captcha is on show).
    bool outstanding() const { return m_outstanding; }
    bool captchaShown() const { return m_captchaShown; }
    const QList<ReportRow>& report() const { return m_report; }
    const QList<ContactPtr>& failedRecipients() const { return m_failed; }
    const QList<ContactPtr>& recipients() const { return m_recipients; }

private:
    struct InFlight {
        ContactPtr recipient;
        // How many requests had gone out when the result arrived, and of how many.
        int sentCount = 0;
        int count = 0;
    };

    // Takes the recipient in flight and clears the outstanding mark; false when none waits.
    bool takeInFlight(Source source, InFlight& inFlight);
    void sendNextMessage();
    void record(const ContactPtr& recipient, int result);
    void fail(const ContactPtr& recipient);
    // After a result: resumes after a captcha round trip (answers true), else nothing.
    bool checkForCaptchaShown();
    void continueAfterResult();
    void multipleSendEnded();
    void showReportView();
    void setSending(bool sending);
    void cancelSteps();

    DelegateRef<ComposerBatchDelegate> m_delegate;
    std::unique_ptr<StepScheduler> m_scheduler;
    QList<ContactPtr> m_recipients;
    ContactPtr m_inFlight;
    QList<ReportRow> m_report;
    QList<ContactPtr> m_failed;
    int m_index = 0;
    int m_stepHandle = 0;
    int m_reportHandle = 0;
    bool m_sending = false;
    bool m_outstanding = false;
    bool m_captchaShown = false;
    bool m_noMessageReport = true;
    bool m_reportShown = false;
    bool m_lastFailed = false;
};
