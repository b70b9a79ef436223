// The main screen over a large store: from creating it to its first painted frame, beside the
// conversation list's query alone in raw SQLite; and appending one received message to the
// shown list.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>

#include "managers/MessageManager.h"
#include "managers/MessageQueries.h"
#include "model/Message.h"
#include "model/MirvoContact.h"
#include "platform/Folders.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/Localizer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "screens/main/UserConversationList.h"
#include "screens/main/UserConversationListContainer.h"
#include "storage/DateText.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
constexpr int kConversations = 5000;
constexpr int kMessagesEach = 20;

QString number(int conversation) {
    return QString("39333%1").arg(1000000 + conversation);
}

// 100,000 messages in 5,000 conversations, written once with raw SQLite in one transaction.
void seedStore() {
    SQLite::closeConnection();
    sqlite3* db = nullptr;
    sqlite3_open(SQLite::databasePath().toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "INSERT OR IGNORE INTO accounts (id, name, username, service_id) "
                 "VALUES (1, 'Mirvo', 'me', 4)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* message = nullptr;
    sqlite3_stmt* contact = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO messages (id, content, date, account_id, type, read) "
                       "VALUES (?1, ?2, ?3, 1, ?4, ?5)",
                       -1, &message, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO contacts (message_id, screen_name, phone_number) "
                       "VALUES (?1, ?2, ?3)",
                       -1, &contact, nullptr);
    const QDateTime newest = QDateTime::currentDateTimeUtc();
    int id = 0;
    for (int c = 1; c <= kConversations; ++c) {
        const QByteArray name = QString("Person %1").arg(c).toUtf8();
        const QByteArray phone = number(c).toUtf8();
        for (int m = 0; m < kMessagesEach; ++m) {
            ++id;
            const QByteArray text =
                QString("Message %1, a text of an ordinary length").arg(id).toUtf8();
            // Conversations interleave in time, as they do in a real store.
            const QByteArray date =
                DateText::format(newest.addSecs(-qint64(m) * 86400 - c * 7)).toUtf8();
            const int type = m % 2 == 0 ? 1 : 2;
            sqlite3_bind_int(message, 1, id);
            sqlite3_bind_text(message, 2, text.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(message, 3, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(message, 4, type);
            sqlite3_bind_int(message, 5, type == 2 ? 1 : 0);
            sqlite3_step(message);
            sqlite3_reset(message);
            sqlite3_bind_int(contact, 1, id);
            sqlite3_bind_text(contact, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(contact, 3, phone.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(contact);
            sqlite3_reset(contact);
        }
    }
    sqlite3_finalize(message);
    sqlite3_finalize(contact);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Creating the main screen on the window until its first frame is painted.
void BM_MainScreenFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        PhoneWindow window;
        auto* main = new UserConversationListContainer;
        auto* navigation = new NavigationController(main);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        window.repaint();
        benchmark::DoNotOptimize(main->mList()->userList().size());
        state.PauseTiming();
        window.close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// The list's query with raw SQLite, rows read out as text.
void BM_RawConversationListQuery(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(SQLite::databasePath().toUtf8().constData(), &db);
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, MessageQueries::ConversationWalk, -1, &statement, nullptr);
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
            benchmark::DoNotOptimize(sqlite3_column_text(statement, 2));
            ++rows;
        }
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_close(db);
}

// One received message for a conversation far down the list, stored and brought to the top.
void BM_AppendReceivedMessage(benchmark::State& state) {
    PhoneWindow window;
    auto* main = new UserConversationListContainer;
    auto* navigation = new NavigationController(main);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    QApplication::processEvents();
    int conversation = kConversations;
    for (auto _ : state) {
        auto message = Message::create();
        message->setSender(MirvoContact::create("+" + number(conversation)));
        message->setContent("Just arrived");
        message->setDate(QDateTime::currentDateTimeUtc());
        MessageManager::saveMessage(message, MessageTypeReceived);
        main->mList()->updateConversationCell(message, MessageTypeReceived);
        main->mList()->reloadCells();
        window.repaint();
        conversation = conversation > 1 ? conversation - 1 : kConversations;
    }
}

BENCHMARK(BM_MainScreenFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawConversationListQuery)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AppendReceivedMessage)->Unit(benchmark::kMillisecond)->Iterations(20);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const char* ours = "BM_MainScreenFirstFrame/iterations:5";
        const char* raw = "BM_RawConversationListQuery/iterations:5";
        if (m_times.count(ours) && m_times.count(raw) && m_times[raw] > 0) {
            std::printf("ratio %s / %s: %.4g\n", ours, raw, m_times[ours] / m_times[raw]);
        }
    }

private:
    std::map<std::string, double> m_times;
};
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Localizer::installTranslators("en");
    CredentialStore::setShared(std::make_shared<InMemoryCredentialStore>());
    QTemporaryDir documents;
    Folders::setDocumentsPath(documents.path());
    if (!SQLite::initDatabase().ok) {
        std::fprintf(stderr, "the shipped database is missing\n");
        return 1;
    }
    // No start-up download, no questions: the screen as a returning user sees it.
    SettingsManager::writeValue("2421", SettingsKeys::LastVersion);
    SettingsManager::writeValue("1", SettingsKeys::RatingQuestionDone);
    SettingsManager::writeValue("3", SettingsKeys::StartupDownload);
    SettingsManager::writeValue("0", SettingsKeys::PushNotification);
    seedStore();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    SQLite::closeConnection();
    return 0;
}
