// The start as a user waits for it, each start after a clean end of the run before:
// - the whole process: the binary started, its first frame painted, the process ended (a
//   `--screenshot` run of the main screen), 100,000 messages in 5,000 conversations beside an
//   empty store;
// - in process, for the same stores: the same run without the process's own start and end
//   (the database opened as after a clean end, the main screen made, painted and drawn, the
//   run ended);
// - a file of an earlier version, of 10,000 and of 300,000 messages, through its migration to
//   the first painted main screen (the work grows with the rows: at most 30 times).
// Each run checks what it shows or leaves: the rows of the list, the picture of the first
// frame, the messages still in the file, the clean end. The client talks only to the local
// service this benchmark starts, on a port it picked.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "BenchLocalService.h"
#include "RatioReporter.h"
#include "StoreFiles.h"
#include "app/ScreenshotRenderer.h"
#include "app/StartupServices.h"
#include "app/iMirvoAppDelegate.h"
#include "managers/SpecialNumbersManager.h"
#include "platform/Folders.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/Localizer.h"
#include "platform/Log.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "screens/main/UserConversationList.h"
#include "screens/main/UserConversationListContainer.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
constexpr int kBigStore = 100000;
constexpr int kSmallEarlier = 10000;
constexpr int kBigEarlier = 300000;

QString g_host;

// A home of its own: XDG_DATA_HOME (the documents folder is its "mirvo") and XDG_CONFIG_HOME.
struct Store {
    QTemporaryDir root;
    int messages = 0;
    QString data() const { return root.path() + "/data"; }
    QString documents() const { return data() + "/mirvo"; }
    QString database() const { return documents() + "/imirvo.sqlite"; }
    QString config() const { return root.path() + "/config"; }
};
std::map<int, std::unique_ptr<Store>> g_current;
std::map<int, std::unique_ptr<Store>> g_earlier;
QTemporaryDir g_templates;

QString earlierTemplate(int messages) {
    return g_templates.path() + QString("/earlier-%1.sqlite").arg(messages);
}

void useDocuments(const Store& store) {
    SQLite::closeConnection();
    SettingsManager::resetCache();
    SpecialNumbersManager::reset();
    Folders::setDocumentsPath(store.documents());
}

int messagesIn(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* count = nullptr;
    int n = -1;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT count(*) FROM messages", -1, &count, nullptr) == SQLITE_OK &&
        sqlite3_step(count) == SQLITE_ROW) {
        n = sqlite3_column_int(count, 0);
    }
    sqlite3_finalize(count);
    sqlite3_close(db);
    return n;
}

bool endedCleanly(const Store& store) {
    return !QFile::exists(store.database() + ".open");
}

// The shipped file as a returning user has it (no start-up download, no questions, the
// service's endpoints at the local service), with its conversations.
bool makeCurrentStore(int messages) {
    auto store = std::make_unique<Store>();
    store->messages = messages;
    QDir().mkpath(store->documents());
    useDocuments(*store);
    if (!SQLite::initDatabase().ok) {
        return false;
    }
    SettingsManager::writeValue("2421", SettingsKeys::LastVersion);
    SettingsManager::writeValue("6", SettingsKeys::WizardStatus);
    SettingsManager::writeValue("1", SettingsKeys::RatingQuestionDone);
    SettingsManager::writeValue("3", SettingsKeys::StartupDownload);
    SettingsManager::writeValue("1", SettingsKeys::EnablePush);
    SettingsManager::writeValue("0", SettingsKeys::PushNotification);
    SettingsManager::writeValue(g_host, SettingsKeys::MirvoDefaultHost);
    SettingsManager::writeValue(g_host, SettingsKeys::MirvoOptionsHost);
    SQLite::closeConnection();
    if (!StoreFiles::addConversations(store->database(), messages / StoreFiles::kMessagesEach)) {
        return false;
    }
    useDocuments(*store);
    SQLite::initDatabase();
    SQLite::endCleanly();
    g_current[messages] = std::move(store);
    return true;
}

bool makeEarlierTemplate(int messages) {
    const QString path = earlierTemplate(messages);
    if (!StoreFiles::makeEarlierFile(path, messages / StoreFiles::kMessagesEach)) {
        return false;
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    const QByteArray hosts =
        QString(
            "INSERT INTO settings VALUES ('%1', '%3');"
            "INSERT INTO settings VALUES ('%2', '%3');")
            .arg(SettingsKeys::MirvoDefaultHost, SettingsKeys::MirvoOptionsHost, g_host)
            .toUtf8();
    const bool ok = sqlite3_exec(db, hosts.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    auto store = std::make_unique<Store>();
    store->messages = messages;
    g_earlier[messages] = std::move(store);
    return ok;
}

// The earlier file in place, as the earlier version left it.
bool putEarlierFile(const Store& store) {
    QDir(store.documents()).removeRecursively();
    QDir().mkpath(store.documents());
    return QFile::copy(earlierTemplate(store.messages), store.database());
}

bool listShows(iMirvoAppDelegate& delegate, int messages) {
    NavigationController* navigation = delegate.navigationController();
    auto* main =
        navigation
            ? dynamic_cast<UserConversationListContainer*>(navigation->viewControllers().value(0))
            : nullptr;
    if (!main) {
        return false;
    }
    const QList<ContactPtr> shown = main->mList()->userList();
    const int expected = std::min(messages / StoreFiles::kMessagesEach, 20);
    return shown.size() == expected &&
           (expected == 0 || shown.first()->formattedPhoneNumber() == StoreFiles::number(1));
}

// One start through the application delegate to its first painted frame, timed; the end of
// the run (a clean one) is not.
bool delegateStart(benchmark::State& state, const Store& store) {
    StartupServices services;
    auto delegate = std::make_unique<iMirvoAppDelegate>(&services);
    const bool started = delegate->didFinishLaunchingWithOptions({});
    if (started) {
        delegate->window()->repaint();
    }
    state.PauseTiming();
    const bool shown = started && listShows(*delegate, store.messages);
    delegate->applicationWillTerminate();
    delegate.reset();
    QApplication::processEvents();
    const bool kept = messagesIn(store.database()) == store.messages;
    state.ResumeTiming();
    return shown && kept && endedCleanly(store);
}

void BM_WholeProcess(benchmark::State& state) {
    const Store& store = *g_current.at(int(state.range(0)));
    const QString picture = store.root.path() + "/first-frame.png";
    int uncleanEnds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(picture);
        // Every start comes after a clean end, also where the run before did not end so.
        QFile::remove(store.database() + ".open");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", store.data());
        environment.insert("XDG_CONFIG_HOME", store.config());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProgram(QCoreApplication::applicationDirPath() + "/mirvo");
        process.setArguments({"--screenshot", "UserConversationListContainer", picture});
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        state.ResumeTiming();
        process.start();
        const bool ran = process.waitForFinished(120000) &&
                         process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        state.PauseTiming();
        uncleanEnds += endedCleanly(store) ? 0 : 1;
        const bool checked = ran && QImage(picture).size() == QSize(320, 480) &&
                             messagesIn(store.database()) == store.messages;
        state.ResumeTiming();
        if (!checked) {
            state.SkipWithError("the run failed, drew no frame or lost messages");
            return;
        }
    }
    state.counters["unclean_ends"] = uncleanEnds;
}

// The same run inside this process: the work of the whole process but its start and end.
void BM_InProcessStart(benchmark::State& state) {
    const Store& store = *g_current.at(int(state.range(0)));
    const QString picture = store.root.path() + "/first-frame-here.png";
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(picture);
        useDocuments(store);
        state.ResumeTiming();
        QString error;
        const bool drawn =
            ScreenshotRenderer::render("UserConversationListContainer", picture, &error);
        state.PauseTiming();
        const bool checked = drawn && QImage(picture).size() == QSize(320, 480) &&
                             messagesIn(store.database()) == store.messages && endedCleanly(store);
        state.ResumeTiming();
        if (!checked) {
            state.SkipWithError("the run failed, drew no frame, lost messages or ended uncleanly");
            return;
        }
    }
}

void BM_EarlierVersionStart(benchmark::State& state) {
    const Store& store = *g_earlier.at(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        const bool placed = putEarlierFile(store);
        useDocuments(store);
        state.ResumeTiming();
        if (!placed || !delegateStart(state, store)) {
            state.SkipWithError("the migrated start showed other rows or lost messages");
            return;
        }
    }
}

BENCHMARK(BM_WholeProcess)->Arg(0)->Arg(kBigStore)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_InProcessStart)->Arg(0)->Arg(kBigStore)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EarlierVersionStart)
    ->Arg(kSmallEarlier)
    ->Arg(kBigEarlier)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Localizer::installTranslators("en");
    CredentialStore::setShared(std::make_shared<InMemoryCredentialStore>());
    Log::setSink([](const QString&) {});
    BenchLocalService service;
    if (!service.start()) {
        std::fprintf(stderr, "the local service does not start\n");
        return 1;
    }
    g_host = service.host();
    for (int messages : {0, kBigStore}) {
        if (!makeCurrentStore(messages)) {
            std::fprintf(stderr, "the store of %d messages cannot be made\n", messages);
            return 1;
        }
    }
    for (int messages : {kSmallEarlier, kBigEarlier}) {
        if (!makeEarlierTemplate(messages)) {
            std::fprintf(stderr, "the earlier file of %d messages cannot be made\n", messages);
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter({
        {"BM_WholeProcess/100000/iterations:5", "BM_WholeProcess/0/iterations:5"},
        {"BM_InProcessStart/100000/iterations:5", "BM_InProcessStart/0/iterations:5"},
        {"BM_EarlierVersionStart/300000/iterations:3", "BM_EarlierVersionStart/10000/iterations:3"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    SQLite::closeConnection();
    return 0;
}
