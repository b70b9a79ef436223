// The main screen over stores of three sizes (empty; 20 conversations; 100,000 messages in
// 5,000 conversations): the start to the first painted main screen (the database opened and
// judged as at a start after a clean end, the settings and the number prefixes read, the
// screen made and painted), the big store beside the empty one; the screen's first painted
// frame on an open database, 5,000 conversations beside 20; and appending one received message
// to the shown list. Each run checks the rows the list shows.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "BenchLocalService.h"
#include "RatioReporter.h"
#include "StoreFiles.h"
#include "managers/MessageManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/Message.h"
#include "model/MirvoContact.h"
#include "platform/Folders.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/Localizer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "screens/main/UserConversationList.h"
#include "screens/main/UserConversationListContainer.h"
#include "service/RequestManager.h"
#include "storage/DateText.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
constexpr int kBigConversations = 5000;
using StoreFiles::kMessagesEach;
using StoreFiles::number;

struct Store {
    QTemporaryDir folder;
    int conversations = 0;
};
std::map<int, Store*> g_stores;
// What the main screen asks the service for at its first frame (the credit, the notification
// status) goes here, never to the client's built-in endpoint.
BenchLocalService* g_service = nullptr;

// A documents folder with the shipped file, as a returning user has it: no start-up download,
// no questions; then the conversations written with raw SQLite in one transaction, and the
// run ended cleanly.
void makeStore(int conversations) {
    auto* store = new Store;
    store->conversations = conversations;
    g_stores[conversations] = store;
    SQLite::closeConnection();
    SettingsManager::resetCache();
    Folders::setDocumentsPath(store->folder.path());
    SQLite::initDatabase();
    SettingsManager::writeValue("2421", SettingsKeys::LastVersion);
    SettingsManager::writeValue("1", SettingsKeys::RatingQuestionDone);
    SettingsManager::writeValue("3", SettingsKeys::StartupDownload);
    SettingsManager::writeValue("0", SettingsKeys::PushNotification);
    g_service->pointClientAtIt();
    SQLite::closeConnection();
    if (!StoreFiles::addConversations(SQLite::databasePath(), conversations)) {
        std::fprintf(stderr, "main_screen_bench: the conversations could not be written\n");
        std::exit(1);
    }
    SQLite::initDatabase();
    SQLite::endCleanly();
}

// Makes the store the current one, with nothing of another kept in the process.
void useStore(int conversations) {
    SQLite::closeConnection();
    SettingsManager::resetCache();
    SpecialNumbersManager::reset();
    Folders::setDocumentsPath(g_stores.at(conversations)->folder.path());
    // The store's endpoints (the bench's service), read without leaving the file open.
    RequestManager::initHosts();
    SQLite::closeConnection();
    SettingsManager::resetCache();
}

bool listShows(UserConversationListContainer* main, int conversations) {
    const QList<ContactPtr> shown = main->mList()->userList();
    const int expected = std::min(conversations, 20);
    return shown.size() == expected &&
           (expected == 0 || shown.first()->formattedPhoneNumber() == number(1));
}

// From a closed database to the first painted main screen.
void BM_StartToFirstFrame(benchmark::State& state) {
    const int conversations = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        useStore(conversations);
        state.ResumeTiming();
        if (!SQLite::initDatabase().ok) {
            state.SkipWithError("the store does not open");
            return;
        }
        SettingsManager::initSettingsCache();
        MirvoContact::initPrefixList();
        PhoneWindow window;
        auto* main = new UserConversationListContainer;
        auto* navigation = new NavigationController(main);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        window.repaint();
        state.PauseTiming();
        const bool shown = listShows(main, conversations);
        window.close();
        QApplication::processEvents();
        SQLite::endCleanly();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the list shows other rows");
            return;
        }
    }
}

// Creating the main screen on the window until its first frame is painted, the database open.
void BM_MainScreenFirstFrame(benchmark::State& state) {
    const int conversations = int(state.range(0));
    useStore(conversations);
    SQLite::initDatabase();
    MirvoContact::initPrefixList();
    for (auto _ : state) {
        PhoneWindow window;
        auto* main = new UserConversationListContainer;
        auto* navigation = new NavigationController(main);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        window.repaint();
        state.PauseTiming();
        const bool shown = listShows(main, conversations);
        window.close();
        QApplication::processEvents();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the list shows other rows");
            return;
        }
    }
    SQLite::endCleanly();
}

// One received message for a conversation far down the list, stored and brought to the top.
void BM_AppendReceivedMessage(benchmark::State& state) {
    useStore(kBigConversations);
    SQLite::initDatabase();
    PhoneWindow window;
    auto* main = new UserConversationListContainer;
    auto* navigation = new NavigationController(main);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    QApplication::processEvents();
    int conversation = kBigConversations;
    for (auto _ : state) {
        auto message = Message::create();
        message->setSender(MirvoContact::create("+" + number(conversation)));
        message->setContent("Just arrived");
        message->setDate(QDateTime::currentDateTimeUtc());
        MessageManager::saveMessage(message, MessageTypeReceived);
        main->mList()->updateConversationCell(message, MessageTypeReceived);
        main->mList()->reloadCells();
        window.repaint();
        if (main->mList()->userList().first()->formattedPhoneNumber() != number(conversation)) {
            state.SkipWithError("the conversation did not come to the top");
            return;
        }
        conversation = conversation > 1 ? conversation - 1 : kBigConversations;
    }
    SQLite::endCleanly();
}

BENCHMARK(BM_StartToFirstFrame)
    ->Arg(0)
    ->Arg(kBigConversations)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_MainScreenFirstFrame)
    ->Arg(20)
    ->Arg(kBigConversations)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_AppendReceivedMessage)->Unit(benchmark::kMillisecond)->Iterations(20);
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Localizer::installTranslators("en");
    CredentialStore::setShared(std::make_shared<InMemoryCredentialStore>());
    BenchLocalService service;
    if (!service.start()) {
        std::fprintf(stderr, "the local service does not start\n");
        return 1;
    }
    g_service = &service;
    for (int conversations : {0, 20, kBigConversations}) {
        makeStore(conversations);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter({
        {"BM_StartToFirstFrame/5000/iterations:10", "BM_StartToFirstFrame/0/iterations:10"},
        {"BM_MainScreenFirstFrame/5000/iterations:10", "BM_MainScreenFirstFrame/20/iterations:10"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    SQLite::closeConnection();
    for (auto& [conversations, store] : g_stores) {
        delete store;
    }
    return 0;
}
