// Protocol costs beside Qt doing the same work: parsing an inbox reply of 1,000 messages
// (beside QUrlQuery), and building and scrambling 10,000 inbox requests (beside QUrlQuery
// with QUrl's percent-encoding and no scrambler).
#include <QCoreApplication>
#include <QUrlQuery>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "RatioReporter.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/Response.h"

namespace {
constexpr int kMessages = 1000;
constexpr int kRequests = 10000;

// Four header fields, then four fields per message whose names end in the message's index. Message
// 0 begins &m_p0=393331000000&m_f0=Mario+Rossi&m_t0=1766100000, and the whole reply holds 4,004
// fields.
QString inboxReply() {
    QString reply = "r=20&t=1766102400&o=4711&os=99";
    // Encoded once, because the body has spaces, commas and accented letters and is the same in
    // each message.
    const QString text = QString::fromLatin1(
        QUrl::toPercentEncoding("Ciao, ci vediamo stasera alle 8 davanti al cinema? Porta anche "
                                "Luca e la città è già piena, meglio prenotare."));
    for (int i = 0; i < kMessages; ++i) {
        const QString index = QString::number(i);
        reply +=
            QString("&m_p%1=39333%2&m_f%1=Mario+Rossi&m_t%1=%3&m_b%1=%4")
                .arg(index, QString::number(1000000 + i), QString::number(1766100000 + i), text);
    }
    return reply;
}

void BM_ParseInbox(benchmark::State& state) {
    const QString reply = inboxReply();
    for (auto _ : state) {
        const Response response = Response::responseFromString(reply);
        // Uses the result, so the optimizer cannot drop the parse.
        benchmark::DoNotOptimize(response.fieldList().size());
    }
    // Counts messages rather than replies, so the reported rate is messages per second.
    state.SetItemsProcessed(state.iterations() * kMessages);
}

void BM_QUrlQueryParseInbox(benchmark::State& state) {
    const QString reply = inboxReply();
    for (auto _ : state) {
        const QUrlQuery query(reply);
        // Asking for the items makes QUrlQuery hand out a decoded list, not just split the string.
        const auto items = query.queryItems(QUrl::PrettyDecoded);
        benchmark::DoNotOptimize(items.size());
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
}

void BM_BuildAndScrambleRequests(benchmark::State& state) {
    // A static setting, made once outside the timed loop.
    Request::setAppLang("it");
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            Request request;
            request.setAction(RequestAction::InboxDownload);
            request.addField(Field("e", "mario.rossi"));
            // Encrypted anew for each request, so that cost is part of the figure.
            request.addField(Field("d", Request::mirvoEncrypt("la mia password è lunga"), true));
            request.addField(Field("n", "0"));
            request.addField(Field("o", "4711"));
            request.addField(Field("os", "99"));
            // Both sides end in UTF-8 bytes, so the conversion is charged to each.
            benchmark::DoNotOptimize(request.postString().toUtf8());
        }
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}

void BM_QUrlQueryBuildRequests(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            QUrlQuery query;
            // Runs through 0 to 255 and starts again: request 256 gets 0.
            query.addQueryItem("i", QString::number(i % 256));
            query.addQueryItem("c", "16");
            query.addQueryItem("v", "2421");
            query.addQueryItem("l", "1");
            query.addQueryItem("a", "l");
            query.addQueryItem("e", "mario.rossi");
            // QUrlQuery expects values already percent-encoded, and this one has spaces and an
            // accented letter.
            query.addQueryItem(
                "d", QString::fromLatin1(QUrl::toPercentEncoding("la mia password è lunga")));
            query.addQueryItem("n", "0");
            query.addQueryItem("o", "4711");
            query.addQueryItem("os", "99");
            benchmark::DoNotOptimize(query.query(QUrl::FullyEncoded).toUtf8());
        }
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}

BENCHMARK(BM_ParseInbox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QUrlQueryParseInbox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndScrambleRequests)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QUrlQueryBuildRequests)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Takes the flags it knows out of argv and must come before the benchmarks run.
    benchmark::Initialize(&argc, argv);
    // The names must be spelled as the BENCHMARK lines register them, so renaming a function means
    // changing its pair too. The numbers are the items each iteration handles.
    RatioReporter reporter({
        {"BM_ParseInbox", "BM_QUrlQueryParseInbox", kMessages, "inbox message parsed"},
        {"BM_BuildAndScrambleRequests", "BM_QUrlQueryBuildRequests", kRequests,
         "request built and scrambled"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
