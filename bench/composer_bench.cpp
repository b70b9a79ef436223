// One message to 100 recipients through the composer's batch (the send checks, one request per
// recipient in sequence, each recipient's outcome stored) against the local service on
// loopback, beside two baselines sending the same 100 requests one after the other: the core's
// own send loop, and a plain Qt HTTP client posting the very bodies the core makes. All three
// wait for each reply before the next request and check every reply; the batch's 0.1 s wait
// before its first request is left out (its steps run at once).
#include <QApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "BenchLocalService.h"
#include "PlainPost.h"
#include "RatioReporter.h"
#include "managers/AccountManager.h"
#include "managers/MessageManager.h"
#include "model/MessageType.h"
#include "model/MirvoContact.h"
#include "model/ServiceId.h"
#include "model/User.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "screens/blocks/StepScheduler.h"
#include "screens/composer/ComposerBatch.h"
#include "screens/composer/MessageComposer.h"
#include "service/NetworkTransport.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
constexpr int kRecipients = 100;

QList<ContactPtr> recipients() {
    QList<ContactPtr> list;
    for (int k = 0; k < kRecipients; ++k) {
        list.append(MirvoContact::create(QString("+39333%1").arg(2000000 + k)));
    }
    return list;
}

MessagePtr composed(const QList<ContactPtr>& to) {
    auto message = Message::create();
    message->editAccount(AccountManager::defaultAccount(), LCRStatusFixed);
    message->setReceivers(to);
    message->setContent("See you tonight at eight in front of the cinema");
    return message;
}

class Waiter : public QObject, public MessageSendingDelegate {
public:
    void messageSent(const Response& response, const QString&) override {
        finish(response.intCode());
    }
    void messageError(int code) override { finish(code); }
    void finish(int code) {
        lastCode = code;
        loop.quit();
    }
    QEventLoop loop;
    int lastCode = -1;
};

// The batch's steps at once, on the next turn of the event loop: the wait before the first
// request is the Part's, not the client's cost.
class ImmediateSteps : public StepScheduler {
public:
    int schedule(int, std::function<void()> work) override {
        const int handle = ++m_last;
        m_pending.insert(handle);
        QTimer::singleShot(0, &m_context, [this, handle, work = std::move(work)] {
            if (m_pending.remove(handle)) {
                work();
            }
        });
        return handle;
    }
    void cancel(int handle) override { m_pending.remove(handle); }

private:
    QObject m_context;
    QSet<int> m_pending;
    int m_last = 0;
};

// Passes every request on to the network and keeps its body and address: the plain client
// posts the same.
class RecordingTransport : public Transport {
public:
    void post(const QUrl& url, const QByteArray& body, std::shared_ptr<Request> request) override {
        posts.append({url, body});
        m_network.post(url, body, std::move(request));
    }
    QList<std::pair<QUrl, QByteArray>> posts;

private:
    NetworkTransport m_network;
};
QList<std::pair<QUrl, QByteArray>> g_bodies;

void BM_ComposerBatch(benchmark::State& state) {
    const QList<ContactPtr> to = recipients();
    for (auto _ : state) {
        state.PauseTiming();
        const int sentBefore = MessageManager::messageList(MessageTypeSent).size();
        state.ResumeTiming();
        MessageComposer composer;
        composer.batch()->setScheduler(std::make_unique<ImmediateSteps>());
        composer.setMsg(composed(to));
        composer.sendMessage();
        if (!composer.isSending()) {
            state.SkipWithError("the batch did not start");
            return;
        }
        while (composer.isSending()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        state.PauseTiming();
        const bool allSent =
            MessageManager::messageList(MessageTypeSent).size() == sentBefore + kRecipients &&
            composer.batch()->failedRecipients().isEmpty();
        state.ResumeTiming();
        if (!allSent) {
            state.SkipWithError("not every recipient was sent to and stored");
            return;
        }
    }
    state.counters["per_recipient"] =
        benchmark::Counter(double(state.iterations()) * kRecipients,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CoreSendLoop(benchmark::State& state) {
    const QList<ContactPtr> to = recipients();
    Waiter waiter;
    for (auto _ : state) {
        for (const ContactPtr& recipient : to) {
            MessagePtr message = composed({recipient});
            MessageManager::sendMessage(message, &waiter);
            waiter.loop.exec();
            if (waiter.lastCode != 22) {
                state.SkipWithError("a send was not answered 22");
                return;
            }
        }
    }
    state.counters["per_recipient"] =
        benchmark::Counter(double(state.iterations()) * kRecipients,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The same bodies to the same address through a QNetworkAccessManager of its own, one after
// the other, each reply read and checked.
void BM_PlainQtClient(benchmark::State& state) {
    if (g_bodies.size() != kRecipients) {
        state.SkipWithError("the bodies were not recorded");
        return;
    }
    QNetworkAccessManager network;
    for (auto _ : state) {
        for (const auto& [url, body] : g_bodies) {
            if (!plainPost(network, url, body).startsWith("r=22")) {
                state.SkipWithError("a send was not answered 22");
                return;
            }
        }
    }
    state.counters["per_recipient"] =
        benchmark::Counter(double(state.iterations()) * kRecipients,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The core loop once, to record the bodies the plain client posts.
bool recordBodies() {
    auto recording = std::make_shared<RecordingTransport>();
    RequestManager::setTransport(recording);
    Waiter waiter;
    for (const ContactPtr& recipient : recipients()) {
        MessageManager::sendMessage(composed({recipient}), &waiter);
        waiter.loop.exec();
        if (waiter.lastCode != 22) {
            break;
        }
    }
    RequestManager::setTransport(std::make_shared<NetworkTransport>());
    g_bodies = recording->posts;
    return g_bodies.size() == kRecipients && waiter.lastCode == 22;
}

// Five repetitions of each, interleaved at random (the disk's and the service's pace drift over
// seconds on a shared machine), compared by their medians.
BENCHMARK(BM_ComposerBatch)
    ->Iterations(2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreSendLoop)
    ->Iterations(2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainQtClient)
    ->Iterations(2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The benchmark has no translation tables: the untranslated keys would warn on every step.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication application(argc, argv);
    QTemporaryDir documents;
    Folders::setDocumentsPath(documents.path());
    if (!SQLite::initDatabase().ok) {
        std::fprintf(stderr, "the shipped database is missing\n");
        return 1;
    }
    BenchLocalService service;
    if (!service.start()) {
        std::fprintf(stderr, "the local service does not start\n");
        return 1;
    }
    if (!service.control(
            "op=add-user&name=anna&password=pw-anna&number=393331111111&credit=100000")) {
        std::fprintf(stderr, "the local service refuses its user\n");
        return 1;
    }
    service.pointClientAtIt();
    SettingsManager::writeValue("333", "prefix_list");
    MirvoContact::initPrefixList();
    User::getInstance()->setUsername("anna");
    User::getInstance()->setPassword("pw-anna");
    auto account = std::make_shared<Account>();
    account->setName("Mine");
    account->setService(AccountManager::serviceWithId(ServiceIdStandard));
    account->setDefaultAccount(true);
    AccountManager::saveAccount(account);
    Log::setSink([](const QString&) {});
    if (!recordBodies()) {
        std::fprintf(stderr, "the local service does not answer the sends\n");
        return 1;
    }

    std::vector<char*> arguments(argv, argv + argc);
    char interleaved[] = "--benchmark_enable_random_interleaving=true";
    arguments.push_back(interleaved);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter(std::vector<RatioReporter::Pair>{
        {"BM_ComposerBatch/iterations:2/repeats:5/real_time_median",
         "BM_CoreSendLoop/iterations:2/repeats:5/real_time_median", kRecipients, "recipient"},
        {"BM_ComposerBatch/iterations:2/repeats:5/real_time_median",
         "BM_PlainQtClient/iterations:2/repeats:5/real_time_median", kRecipients, "recipient"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    SQLite::closeConnection();
    return 0;
}
