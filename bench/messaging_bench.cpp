// Sending 100 messages in sequence to the local service on loopback: the client's whole road
// (MessageManager, Request, the network transport, the reply parser and the delegate) beside a
// plain QNetworkAccessManager posting the very same bodies in the same loop. Both wait for each
// reply before the next request. The service runs with its one-round password digest, so its
// own work per request does not hide the client's.
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "BenchLocalService.h"
#include "PlainPost.h"
#include "RatioReporter.h"
#include "managers/MessageManager.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
constexpr int kMessages = 100;

QString g_host;
QList<QByteArray> g_bodies;  // what the client posted, for the plain client to post again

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

MessagePtr message(int k) {
    auto service = std::make_shared<Service>();
    service->setSId(4);
    service->setName("Standard");
    service->setMaxLength(160);
    service->setOptionals("u");
    auto account = std::make_shared<Account>();
    account->setService(service);
    auto m = Message::create();
    m->setAccount(account);
    m->setReceivers({MirvoContact::create("+393332222222")});
    m->setContent(QString("Message %1: see you tonight at eight in front of the cinema").arg(k));
    return m;
}

void BM_ClientSends(benchmark::State& state) {
    Waiter waiter;
    g_bodies.clear();
    for (auto _ : state) {
        for (int k = 0; k < kMessages; ++k) {
            const auto request = MessageManager::sendMessage(message(k), &waiter);
            if (g_bodies.size() < kMessages) {
                g_bodies.append(request->postString().toUtf8());
            }
            waiter.loop.exec();
            if (waiter.lastCode != 22) {
                state.SkipWithError("a send was not answered 22");
                return;
            }
        }
    }
    state.counters["per_message"] =
        benchmark::Counter(double(state.iterations()) * kMessages,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlainHttpPosts(benchmark::State& state) {
    QNetworkAccessManager network;
    const QUrl url(QString("http://%1/b.php").arg(g_host));
    for (auto _ : state) {
        for (const QByteArray& body : g_bodies) {
            if (!plainPost(network, url, body).startsWith("r=22")) {
                state.SkipWithError("a post was not answered 22");
                return;
            }
        }
    }
    state.counters["per_message"] =
        benchmark::Counter(double(state.iterations()) * g_bodies.size(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ClientSends)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainHttpPosts)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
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
    g_host = service.host();
    if (!service.control(
            "op=add-user&name=anna&password=pw-anna&number=393331111111&credit=100000") ||
        !service.control("op=add-user&name=bruno&password=pw-bruno&number=393332222222")) {
        std::fprintf(stderr, "the local service refuses its users\n");
        return 1;
    }
    service.pointClientAtIt();
    User::getInstance()->setUsername("anna");
    User::getInstance()->setPassword("pw-anna");
    // The request log would print every body: keep it out of the figures.
    Log::setSink([](const QString&) {});

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::vector<RatioReporter::Pair>{
        {"BM_ClientSends/iterations:2/real_time", "BM_PlainHttpPosts/iterations:2/real_time"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    SQLite::closeConnection();
    return 0;
}
