/*
 * Plays the screen and the service to a batch that sends one message to several recipients in
 * turn. The test starts the batch, runs its delayed steps by hand and feeds in answers, and a
 * recording delegate notes what the batch asks for. An answer settles the recipient whose request
 * is open, then the next one goes out or the batch ends. Answers that come with no open request,
 * or from the wrong source, must change nothing.
 */
#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include "model/MirvoContact.h"
#include "screens/composer/ComposerBatch.h"
#include "screens/sending/ReportResult.h"
#include "service/Response.h"
#include "support/ManualStepScheduler.h"

namespace {
using Source = ComposerBatch::Source;

using ManualScheduler = ManualStepScheduler;

// Records the calls and answers none of them, so a request stays open until the test supplies its
// result. Sends go into sent as well as events, which keeps the order of recipients easy to
// compare.
class RecordingComposer : public QObject, public ComposerBatchDelegate {
public:
    void sendToRecipient(const ContactPtr& recipient) override {
        sent.append(recipient->screenName());
        events.append("send " + recipient->screenName());
    }
    void cancelRecipientRequest() override { events.append("cancel request"); }
    void sendingChanged(bool on) override { events.append(on ? "overlay on" : "overlay off"); }
    void sendingProgress(int position, int count) override {
        progress.append(QString("%1/%2").arg(QString::number(position), QString::number(count)));
    }
    void recipientSent(const ContactPtr& recipient) override {
        events.append("stored " + recipient->screenName());
    }
    // The return value tells the batch whether the captcha could be shown. With false it must not
    // wait for an answer that cannot come.
    bool presentCaptcha(const QString& image, const QString&) override {
        events.append("captcha " + image);
        return captchaCanShow;
    }
    void singleSent(const ContactPtr& recipient, const Response&, const QString& name) override {
        events.append("single sent " + recipient->screenName() + " via " + name);
    }
    void singleFailed(const ContactPtr& recipient, ResponseCode code) override {
        events.append(
            QString("single failed %1 %2").arg(recipient->screenName(), QString::number(code)));
    }
    void specialError(const Response&) override { events.append("special error"); }
    void lastSucceeded(const ContactPtr& recipient, const Response&) override {
        events.append("last succeeded " + recipient->screenName());
    }
    void multipleEnded(bool anyFailed) override {
        events.append(anyFailed ? "ended with failures" : "ended all sent");
    }
    // Keeps whether a retry was offered as part of the event's text. QStringList::contains
    // compares whole entries, so "report" does not match "report with retry".
    void showReport(const QList<ReportRow>& rows, bool retriable) override {
        report = rows;
        events.append(retriable ? "report with retry" : "report");
    }
    void messageKept() override { events.append("message kept"); }

    QStringList sent;
    QStringList progress;
    QStringList events;
    QList<ReportRow> report;
    bool captchaCanShow = true;
};

class ComposerBatchTest : public ::testing::Test {
protected:
    // The batch owns the scheduler and the fixture keeps a plain pointer to run it, valid as long
    // as the batch holds that scheduler. The composer is declared before the batch, so it is built
    // first and destroyed last.
    ComposerBatchTest() : batch(&composer) {
        auto owned = std::make_unique<ManualScheduler>();
        scheduler = owned.get();
        batch.setScheduler(std::move(owned));
    }

    // Numbers the contacts from 1, so the people of one list have different phone numbers: Ann
    // ends in 1, Bob in 2.
    static QList<ContactPtr> people(const QStringList& names) {
        QList<ContactPtr> list;
        int n = 0;
        for (const QString& name : names) {
            list.append(MirvoContact::create(QString("+3933300000%1").arg(++n), name));
        }
        return list;
    }
    static Response reply(const QString& text) { return Response::responseFromString(text); }

    // Reads the report from the batch itself, so results can be checked even where no report was
    // shown.
    QStringList results() const {
        QStringList list;
        for (const ReportRow& row : batch.report()) {
            list.append(row.displayText + (row.result == ReportResultOK ? " OK" : " Fail"));
        }
        return list;
    }

    RecordingComposer composer;
    ComposerBatch batch;
    ManualScheduler* scheduler = nullptr;
};

// The first request waits for a scheduled step, while later ones leave directly from the answer
// before them. Bob's failure does not stop the batch, and the message is kept because of it,
// although Cy, the last, succeeds.
TEST_F(ComposerBatchTest, SendsOneRecipientAtATimeAndRetriesOnlyTheFailed) {
    ASSERT_TRUE(batch.start(people({"Ann", "Bob", "Cy"})));
    EXPECT_TRUE(composer.sent.isEmpty()) << "the first request waits for its step";
    // runAll returns the delays of the steps it ran, so this checks the waiting time as well as
    // the fact that one step was due.
    EXPECT_EQ(scheduler->runAll(), QList<int>{ComposerBatch::kFirstSendDelayMs});
    EXPECT_EQ(composer.sent, QStringList{"Ann"});

    batch.messageSent(reply("r=22"), "Site");
    EXPECT_EQ(composer.sent, QStringList({"Ann", "Bob"})) << "the next goes out at once";
    batch.messageError(ResponseCodes::MirvoInNumberNotPresent);
    batch.messageSent(reply("r=22&u=1"), "Site");
    EXPECT_EQ(composer.progress, QStringList({"1/3", "2/3", "3/3"}));
    EXPECT_FALSE(batch.sending());
    EXPECT_FALSE(composer.events.filter("single").size()) << "nothing of a one-recipient batch";
    EXPECT_TRUE(composer.events.contains("ended with failures"));
    EXPECT_TRUE(composer.events.contains("message kept"));
    EXPECT_TRUE(composer.events.contains("last succeeded Cy"));

    // The report comes in a step of its own after sending has ended, which is why sending is
    // already false above.
    EXPECT_EQ(scheduler->runAll(), QList<int>{ComposerBatch::kReportDelayMs});
    EXPECT_EQ(results(), QStringList({"Ann OK", "Bob Fail", "Cy OK"}));
    EXPECT_TRUE(composer.events.contains("report with retry"));

    composer.sent.clear();
    // The failed list holds Bob alone, so the retry is a batch of one and takes the path for a
    // single recipient. The empty name is passed on as it is.
    ASSERT_TRUE(batch.start(batch.failedRecipients()));
    scheduler->runAll();
    batch.messageSent(reply("r=22"), QString());
    EXPECT_EQ(composer.sent, QStringList{"Bob"});
    EXPECT_TRUE(composer.events.contains("single sent Bob via "));
}

// A single recipient gets its own result calls and no report. In these rows a success is stored
// and does not keep the message, and a failure keeps it and stores nothing. An acknowledgement
// without further data counts as sent, with an empty name. A special error replaces the ordinary
// failure call.
TEST_F(ComposerBatchTest, OneRecipientOutcomes) {
    struct Case {
        const char* name;
        std::function<void(ComposerBatch&)> result;
        QStringList expected;
        QStringList absent;
    };
    const Case cases[] = {
        {"sent",
         [](ComposerBatch& b) { b.messageSent(reply("r=23"), "Site"); },
         {"stored Ann", "single sent Ann via Site", "last succeeded Ann"},
         {"message kept"}},
        {"acknowledged only",
         [](ComposerBatch& b) { b.requestSuccess(reply("r=20")); },
         {"stored Ann", "single sent Ann via ", "last succeeded Ann"},
         {"message kept"}},
        {"refused",
         [](ComposerBatch& b) { b.messageError(120); },
         {"single failed Ann 120", "message kept"},
         {"stored Ann", "last succeeded Ann"}},
        {"network",
         [](ComposerBatch& b) { b.messageError(0); },
         {"single failed Ann 0", "message kept"},
         {"stored Ann"}},
        {"special",
         [](ComposerBatch& b) { b.specialMessageError(reply("r=98&t=x")); },
         {"special error", "message kept"},
         {"stored Ann", "last succeeded Ann", "single failed Ann 98"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These locals hide the fixture's members of the same name, so events of one row cannot
        // satisfy the next.
        RecordingComposer composer;
        ComposerBatch batch(&composer);
        auto owned = std::make_unique<ManualScheduler>();
        ManualScheduler* steps = owned.get();
        batch.setScheduler(std::move(owned));
        batch.start(people({"Ann"}));
        steps->runAll();
        c.result(batch);
        // Runs whatever the result left scheduled, so a report that came late would be seen by the
        // check below.
        steps->runAll();
        for (const QString& event : c.expected) {
            EXPECT_TRUE(composer.events.contains(event)) << event.toStdString();
        }
        for (const QString& event : c.absent) {
            EXPECT_FALSE(composer.events.contains(event)) << event.toStdString();
        }
        EXPECT_FALSE(batch.sending());
        EXPECT_TRUE(composer.events.filter("report").isEmpty());
        EXPECT_TRUE(batch.failedRecipients().size() <= 1);
    }
}

// Cancels at three moments: before the first request, with a request open, and in the pause after
// a captcha. The scheduler is run after each, so a step that survived the cancel would send and be
// noticed.
TEST_F(ComposerBatchTest, CancelStopsEverythingInEveryWindow) {
    // Inside the first step's window.
    batch.start(people({"Ann", "Bob", "Cy"}));
    batch.cancel();
    scheduler->runAll();
    EXPECT_TRUE(composer.sent.isEmpty());
    EXPECT_FALSE(composer.events.contains("cancel request")) << "nothing was in flight";

    // With the second request in flight: it is cancelled and its late answer is not counted.
    composer.events.clear();
    batch.start(people({"Ann", "Bob", "Cy"}));
    scheduler->runAll();
    batch.messageSent(reply("r=22"), QString());
    batch.cancel();
    // Bob's answer comes after the cancel. Counted, it would store him and send to Cy.
    batch.messageSent(reply("r=22"), QString());
    scheduler->runAll();
    EXPECT_EQ(composer.sent, QStringList({"Ann", "Bob"}));
    EXPECT_TRUE(composer.events.contains("cancel request"));
    EXPECT_TRUE(composer.events.contains("message kept"));
    // The one stored entry is Ann, whose answer came before the cancel. What was sent stays sent.
    EXPECT_EQ(composer.events.filter("stored").size(), 1);
    EXPECT_TRUE(composer.events.filter("report").isEmpty());
    EXPECT_TRUE(composer.events.filter("ended").isEmpty());

    // Inside the half-second window after a captcha answer.
    composer.sent.clear();
    batch.start(people({"Ann", "Bob"}));
    scheduler->runAll();
    batch.showCaptcha("img", "z1");
    batch.messageSent(reply("r=22"), QString(), Source::Captcha);
    // The pending step is the one that would send to Bob, which proves that the cancel falls
    // inside the pause.
    ASSERT_EQ(scheduler->pending(), 1u);
    batch.cancel();
    scheduler->runAll();
    EXPECT_EQ(composer.sent, QStringList{"Ann"});
}

// A start is refused from the moment the first one is accepted, not just once a request is out.
// Otherwise two quick taps on Send would reach the same people twice.
TEST_F(ComposerBatchTest, ASecondStartWhileSendingSendsNothingTwice) {
    const QList<ContactPtr> two = people({"Ann", "Bob"});
    ASSERT_TRUE(batch.start(two));
    EXPECT_FALSE(batch.start(two));
    scheduler->runAll();
    EXPECT_FALSE(batch.start(two)) << "also with a request in flight";
    batch.messageSent(reply("r=22"), QString());
    batch.messageSent(reply("r=22"), QString());
    batch.messageSent(reply("r=22"), QString());  // a duplicate answer is ignored
    scheduler->runAll();
    EXPECT_EQ(composer.sent, QStringList({"Ann", "Bob"}));
    EXPECT_EQ(composer.events.filter("stored").size(), 2);
    EXPECT_EQ(results(), QStringList({"Ann OK", "Bob OK"}));
}

// While a captcha is shown, Bob's result must come from the captcha. An answer from the request is
// dropped, though it reads the same, and the source tells the two apart.
TEST_F(ComposerBatchTest, CaptchasInTheMiddleOfABatch) {
    batch.start(people({"Ann", "Bob", "Cy"}));
    scheduler->runAll();
    batch.messageSent(reply("r=22"), QString());
    batch.showCaptcha("img1", "z1");
    EXPECT_TRUE(batch.captchaShown());
    batch.messageSent(reply("r=22"), QString()) /* stale: the request itself has ended */;
    EXPECT_EQ(composer.sent, QStringList({"Ann", "Bob"}));

    batch.messageSent(reply("r=22"), QString(), Source::Captcha);
    EXPECT_EQ(composer.sent, QStringList({"Ann", "Bob"})) << "the next waits half a second";
    EXPECT_EQ(scheduler->runAll(), QList<int>{ComposerBatch::kAfterCaptchaDelayMs});
    EXPECT_EQ(composer.sent, QStringList({"Ann", "Bob", "Cy"}));

    // A second captcha in the same batch is handed over again.
    batch.showCaptcha("img2", "z2");
    batch.messageSent(reply("r=22"), QString(), Source::Captcha);
    scheduler->runAll();
    EXPECT_EQ(composer.events.filter("captcha").size(), 2);
    EXPECT_EQ(results(), QStringList({"Ann OK", "Bob OK", "Cy OK"}));
    // Nobody failed, so the report comes without a retry.
    EXPECT_TRUE(composer.events.contains("report"));
    EXPECT_TRUE(composer.events.contains("ended all sent"));
}

// When the composer appears again with the captcha still open, the user has left it. Ann is marked
// as failed and the batch goes on, since waiting would hold up Bob and Cy for good.
TEST_F(ComposerBatchTest, ACaptchaLeftUnansweredFailsItsRecipientForRetry) {
    batch.start(people({"Ann", "Bob", "Cy"}));
    scheduler->runAll();
    batch.showCaptcha("img", "z");
    batch.composerWillAppear();
    batch.messageSent(reply("r=22"), QString(), Source::Captcha);  // too late: not counted
    EXPECT_EQ(composer.events.filter("stored").size(), 0);
    scheduler->runAll();
    EXPECT_EQ(composer.sent, QStringList({"Ann", "Bob"}));
    // Two ordinary answers settle Bob and Cy. Had the late captcha answer been counted for Bob,
    // the results would be out of step.
    batch.messageSent(reply("r=22"), QString());
    batch.messageSent(reply("r=22"), QString());
    scheduler->runAll();
    EXPECT_EQ(results(), QStringList({"Ann Fail", "Bob OK", "Cy OK"}));
    ASSERT_EQ(batch.failedRecipients().size(), 1);
    EXPECT_EQ(batch.failedRecipients().first()->screenName(), "Ann");
}

// Both failures move the batch on without a step: Bob's captcha follows Ann's error directly, and
// Cy's answer follows Bob's captcha. The report has to list them, because it is where a batch of
// several offers the retry.
TEST_F(ComposerBatchTest, FailuresThatReachNoScreenStillCountInTheReport) {
    // Reply 98 in a batch of several, and a captcha nobody can show.
    composer.captchaCanShow = false;
    batch.start(people({"Ann", "Bob", "Cy"}));
    scheduler->runAll();
    batch.specialMessageError(reply("r=98&t=no"));
    batch.showCaptcha("img", "z");
    batch.messageSent(reply("r=22"), QString());
    scheduler->runAll();
    EXPECT_TRUE(composer.events.contains("special error"));
    EXPECT_EQ(results(), QStringList({"Ann Fail", "Bob Fail", "Cy OK"}));
    EXPECT_EQ(batch.failedRecipients().size(), 2);
    EXPECT_TRUE(composer.events.contains("report with retry"));
}

// An answer counts only while a request is out. The first two come before a start, the third
// between the start and the first request, and taking that one would fail Ann before anything was
// sent to her.
TEST_F(ComposerBatchTest, ResultsWithoutARequestAreIgnored) {
    batch.messageError(0);
    batch.messageSent(reply("r=22"), QString());
    batch.start(people({"Ann"}));
    batch.messageError(0);  // before the first request has gone out
    scheduler->runAll();
    batch.messageSent(reply("r=22"), QString());
    EXPECT_EQ(results(), QStringList{"Ann OK"});
    EXPECT_TRUE(composer.events.filter("single failed").isEmpty());
}
}  // namespace
