// One message to 100 recipients through the composer's batch (the send checks, one request per
// recipient in sequence, a stored copy and the account history per recipient) against the local
// service on loopback, beside the core's own loop sending the same 100 messages one after the
// other. Both wait for each reply before the next request.
#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "BenchLocalService.h"
#include "RatioReporter.h"
#include "managers/AccountManager.h"
#include "managers/MessageManager.h"
#include "model/MessageType.h"
#include "model/MirvoContact.h"
#include "model/ServiceId.h"
#include "model/User.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "screens/composer/MessageComposer.h"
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

void BM_ComposerBatch(benchmark::State& state) {
    const QList<ContactPtr> to = recipients();
    for (auto _ : state) {
        MessageComposer composer;
        composer.setMsg(composed(to));
        composer.sendMessage();
        if (!composer.isSending()) {
            state.SkipWithError("the batch did not start");
            return;
        }
        while (composer.isSending()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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

BENCHMARK(BM_ComposerBatch)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreSendLoop)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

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

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::vector<RatioReporter::Pair>{
        {"BM_ComposerBatch/iterations:2/real_time", "BM_CoreSendLoop/iterations:2/real_time"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    SQLite::closeConnection();
    return 0;
}
