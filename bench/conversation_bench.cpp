// The conversation screen over a long conversation and a short one: opening it until its first
// page is painted, the store's page read beside the same query in raw SQLite prepared once,
// and one new message added to the open conversation.
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

#include "RatioReporter.h"
#include "managers/AccountManager.h"
#include "managers/MessageManager.h"
#include "managers/MessageQueries.h"
#include "model/MirvoContact.h"
#include "platform/Folders.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/Localizer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "screens/conversation/UserConversation.h"
#include "screens/conversation/UserMessageList.h"
#include "storage/DateText.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
constexpr int kLong = 5000;
constexpr int kShort = 20;

QString number(int size) {
    return size == kLong ? QString("393335000000") : QString("393330000020");
}

// The two conversations, and 20,000 messages of others around them, in one transaction.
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
                       "VALUES (?1, ?2, ?3, 1, ?4, 1)",
                       -1, &message, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO contacts (message_id, screen_name, phone_number) "
                       "VALUES (?1, 'Someone', ?2)",
                       -1, &contact, nullptr);
    const QDateTime newest = QDateTime::currentDateTimeUtc().addDays(-1);
    int id = 0;
    const auto add = [&](const QString& phone, int index) {
        ++id;
        const QByteArray text =
            QString("Message %1, a text of an ordinary length").arg(id).toUtf8();
        // Conversations interleave in time, as they do in a real store.
        const QByteArray date = DateText::format(newest.addSecs(-qint64(index) * 97 - id)).toUtf8();
        const QByteArray phoneText = phone.toUtf8();
        sqlite3_bind_int(message, 1, id);
        sqlite3_bind_text(message, 2, text.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(message, 3, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(message, 4, index % 2 == 0 ? 1 : 2);
        sqlite3_step(message);
        sqlite3_reset(message);
        sqlite3_bind_int(contact, 1, id);
        sqlite3_bind_text(contact, 2, phoneText.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(contact);
        sqlite3_reset(contact);
    };
    for (int i = 0; i < kLong; ++i) {
        add(number(kLong), i);
        for (int other = 0; other < 4; ++other) {
            add(QString("39334%1").arg(1000000 + (i * 4 + other) % 1000), i);
        }
    }
    for (int i = 0; i < kShort; ++i) {
        add(number(kShort), i * 250);
    }
    sqlite3_finalize(message);
    sqlite3_finalize(contact);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

ContactPtr contactFor(int size) {
    return MirvoContact::create("+" + number(size), "Someone");
}

// The screen pushed, its column built for the contact and the first page painted.
struct OpenScreen {
    explicit OpenScreen(int size) {
        navigation = new NavigationController(new ViewController);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        conversation = new UserConversation;
        conversation->setUser(contactFor(size));
        conversation->setDownloader({});
        navigation->pushViewController(conversation, false);
        conversation->addMsgList(new UserMessageList(conversation->user()));
        conversation->initMessageList();
        window.repaint();
    }
    PhoneWindow window;
    NavigationController* navigation = nullptr;
    UserConversation* conversation = nullptr;
};

// A write to the file, so that nothing the last opening counted is kept: each opening is a
// first one, as after a download.
void touchFile() {
    static int tick = 0;
    SQLite::writeQuery("REPLACE INTO settings (name, value) VALUES ('bench_tick', ?1)", {++tick});
}

void BM_OpenConversation(benchmark::State& state) {
    const int size = int(state.range(0));
    for (auto _ : state) {
        OpenScreen screen(size);
        benchmark::DoNotOptimize(screen.conversation->msgList()->balloonList().size());
        state.PauseTiming();
        if (screen.conversation->msgList()->balloonList().size() != kShort ||
            screen.conversation->msgList()->totMsg() != size) {
            state.SkipWithError("the first page does not hold 20 of the messages");
        }
        screen.window.close();
        QApplication::processEvents();
        touchFile();
        state.ResumeTiming();
    }
}

// The ids of the newest 20 of the long conversation, oldest first: what both sides must read.
QList<int> g_newestIds;

// The newest 20 of the long conversation through the store.
void BM_StorePageRead(benchmark::State& state) {
    const ContactPtr contact = contactFor(kLong);
    // The column counts before it reads its window, and the window uses that count: only the
    // page's own query is timed, its pages read once before as the raw side's are.
    if (MessageManager::messageCountForUser(number(kLong)) != kLong ||
        MessageManager::messageListForUser(contact, kLong - 20, 20).size() != 20) {
        state.SkipWithError("wrong count");
        return;
    }
    for (auto _ : state) {
        const QList<MessagePtr> page = MessageManager::messageListForUser(contact, kLong - 20, 20);
        QList<int> ids;
        for (const MessagePtr& message : page) {
            ids.append(message->msgId());
        }
        if (ids != g_newestIds) {
            state.SkipWithError("the store read other rows");
            return;
        }
    }
}

// The long conversation's count, which the column takes when it is made.
void BM_StoreCount(benchmark::State& state) {
    for (auto _ : state) {
        if (MessageManager::messageCountForUser(number(kLong)) != kLong) {
            state.SkipWithError("wrong count");
        }
        // Nothing counted is kept from the last round.
        state.PauseTiming();
        touchFile();
        state.ResumeTiming();
    }
}

// The same window with the store's statement in raw SQLite, prepared once and run again each
// round, the columns read out as text and the rows put oldest first, as the store gives them.
void BM_RawPageQuery(benchmark::State& state) {
    // A connection set up as the store's, its cache warm before the first timed round.
    sqlite3* db = nullptr;
    sqlite3_open(SQLite::databasePath().toUtf8().constData(), &db);
    sqlite3_exec(db, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);
    const QByteArray phone = number(kLong).toUtf8();
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, MessageQueries::ConversationPageFromNewest, -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, phone.constData(), -1, SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, 20);
    sqlite3_bind_int(statement, 3, 0);
    while (sqlite3_step(statement) == SQLITE_ROW) {
    }
    sqlite3_reset(statement);
    for (auto _ : state) {
        sqlite3_bind_text(statement, 1, phone.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_int(statement, 2, 20);
        sqlite3_bind_int(statement, 3, 0);
        QList<int> ids;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < 5; ++column) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            }
            ids.prepend(sqlite3_column_int(statement, 0));
        }
        sqlite3_reset(statement);
        if (ids != g_newestIds) {
            state.SkipWithError("the raw query read other rows");
            break;
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// One received message stored and added to the open conversation, painted.
void BM_AddMessage(benchmark::State& state) {
    const int size = int(state.range(0));
    OpenScreen screen(size);
    const ContactPtr contact = contactFor(size);
    const AccountPtr account = AccountManager::accountWithId(1);
    for (auto _ : state) {
        auto message = Message::create();
        message->setAccount(account);
        message->setSender(contact);
        message->setType(MessageTypeReceived);
        message->setContent("Just arrived");
        message->setDate(QDateTime::currentDateTimeUtc());
        MessageManager::saveMessage(message, MessageTypeReceived);
        screen.conversation->msgList()->addMessage(message, true);
        Animator::finishAll();
        screen.window.repaint();
    }
    // Both sides added the same rows; the stored count shows every add was stored.
    if (MessageManager::messageCountForUser(number(size)) != size + int(state.iterations())) {
        state.SkipWithError("an add was not stored");
    }
}

BENCHMARK(BM_OpenConversation)
    ->Arg(kLong)
    ->Arg(kShort)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_StorePageRead)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_StoreCount)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_RawPageQuery)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_AddMessage)->Arg(kLong)->Arg(kShort)->Unit(benchmark::kMillisecond)->Iterations(30);
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Localizer::installTranslators("en");
    CredentialStore::setShared(std::make_shared<InMemoryCredentialStore>());
    // Every fade and slide ends at once: the figures are of the work, not of the animations.
    Animator::setInstant(true);
    QTemporaryDir documents;
    Folders::setDocumentsPath(documents.path());
    if (!SQLite::initDatabase().ok) {
        std::fprintf(stderr, "the shipped database is missing\n");
        return 1;
    }
    SettingsManager::writeValue("0", SettingsKeys::PushNotification);
    seedStore();
    // The newest 20 of the long conversation, as a plain query over the seed finds them.
    for (const SQLite::Row& row : SQLite::read(
             "SELECT id FROM (SELECT m.id AS id, m.date AS date FROM messages m JOIN contacts c "
             "ON c.message_id = m.id WHERE c.phone_number = ?1 ORDER BY m.date DESC, m.id DESC "
             "LIMIT 20) ORDER BY date, id",
             {number(kLong)})) {
        g_newestIds.append(row.value("id").toInt());
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter({
        {"BM_OpenConversation/5000/iterations:10", "BM_OpenConversation/20/iterations:10"},
        {"BM_StorePageRead/iterations:200", "BM_RawPageQuery/iterations:200"},
        {"BM_AddMessage/5000/iterations:30", "BM_AddMessage/20/iterations:30"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    SQLite::closeConnection();
    return 0;
}
