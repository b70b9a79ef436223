// The message store beside raw SQLite doing the same work in one transaction: the conversation
// list over 100,000 messages in 5,000 conversations, one conversation's first page, and storing
// one inbox reply of 1,000 messages.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

#include "ShippedDatabaseMain.h"
#include "managers/MessageManager.h"
#include "managers/MessageQueries.h"
#include "managers/MirvoInManager.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/Folders.h"
#include "platform/InMemoryAddressBook.h"
#include "service/Response.h"
#include "storage/SQLite.h"

namespace {
constexpr int kMessages = 100000;
constexpr int kConversations = 5000;
constexpr int kInboxMessages = 1000;

sqlite3* rawConnection() {
    static sqlite3* db = nullptr;
    if (!db) {
        sqlite3_open(SQLite::databasePath().toUtf8().constData(), &db);
    }
    return db;
}

void exec(const char* sql) {
    sqlite3_exec(rawConnection(), sql, nullptr, nullptr, nullptr);
}

QString numberOf(int conversation) {
    return QString("39333%1").arg(conversation, 7, 10, QLatin1Char('0'));
}

QString dateOf(int second) {
    return QDateTime::fromSecsSinceEpoch(1'700'000'000 + second, Qt::UTC)
        .toString("yyyy-MM-dd HH:mm:ss +0000");
}

// Messages spread over the conversations with interleaved dates, half received, half sent.
void fillStore() {
    exec("BEGIN");
    exec(
        "INSERT INTO accounts (id, name, username, service_id, \"default\") "
        "VALUES (1, 'Mirvo Standard SMS', 'bench', 4, 1)");
    sqlite3_stmt* message = nullptr;
    sqlite3_stmt* contact = nullptr;
    sqlite3_prepare_v2(rawConnection(),
                       "INSERT INTO messages (id, content, date, account_id, type, read) "
                       "VALUES (?1, ?2, ?3, 1, ?4, ?5)",
                       -1, &message, nullptr);
    sqlite3_prepare_v2(rawConnection(),
                       "INSERT INTO contacts (message_id, screen_name, phone_number) "
                       "VALUES (?1, ?2, ?3)",
                       -1, &contact, nullptr);
    for (int id = 1; id <= kMessages; ++id) {
        const int conversation = (id * 7919) % kConversations;
        const QByteArray date = dateOf(id).toUtf8();
        const QByteArray number = numberOf(conversation).toUtf8();
        const QByteArray name = QString("Person %1").arg(conversation).toUtf8();
        sqlite3_bind_int(message, 1, id);
        sqlite3_bind_text(message, 2, "a message of an ordinary length, as people write", -1,
                          SQLITE_STATIC);
        sqlite3_bind_text(message, 3, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(message, 4, id % 2 ? 1 : 2);
        sqlite3_bind_int(message, 5, 1);
        sqlite3_step(message);
        sqlite3_reset(message);
        sqlite3_bind_int(contact, 1, id);
        sqlite3_bind_text(contact, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(contact, 3, number.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(contact);
        sqlite3_reset(contact);
    }
    sqlite3_finalize(message);
    sqlite3_finalize(contact);
    exec("COMMIT");
}

// Runs a statement to its end, reading every column, inside one transaction.
void rawRead(const char* sql, const QByteArray& number = {}, int count = 0) {
    exec("BEGIN");
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(rawConnection(), sql, -1, &statement, nullptr);
    if (!number.isEmpty()) {
        sqlite3_bind_text(statement, 1, number.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_int(statement, 2, count);
        sqlite3_bind_int(statement, 3, 0);
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            benchmark::DoNotOptimize(sqlite3_column_text(statement, i));
        }
    }
    sqlite3_finalize(statement);
    exec("COMMIT");
}

void BM_ConversationList(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MessageManager::allContactList());
    }
}

void BM_RawConversationList(benchmark::State& state) {
    for (auto _ : state) {
        rawRead(MessageQueries::ConversationWalk);
    }
}

void BM_ConversationPage(benchmark::State& state) {
    const ContactPtr contact = MirvoContact::create("+" + numberOf(1234));
    for (auto _ : state) {
        benchmark::DoNotOptimize(MessageManager::messageListForUser(contact, 0, 20));
    }
}

void BM_RawConversationPage(benchmark::State& state) {
    const QByteArray number = numberOf(1234).toUtf8();
    for (auto _ : state) {
        rawRead(MessageQueries::ConversationPage, number, 20);
    }
}

QString inboxReply() {
    QString reply = "r=20&t=1700000000&o=1000&os=0";
    for (int i = 0; i < kInboxMessages; ++i) {
        const QString index = QString::number(i);
        reply += "&m_b" + index + "=Ciao%2C%20come%20stai%3F%20" + index + "&m_f" + index +
                 "=Friend&m_p" + index + "=" + numberOf(i % 50) + "&m_t" + index + "=1699999000";
    }
    return reply;
}

void removeInbox() {
    exec("BEGIN");
    exec("DELETE FROM contacts WHERE message_id > 100000");
    exec("DELETE FROM messages WHERE id > 100000");
    exec("COMMIT");
}

void BM_StoreInboxReply(benchmark::State& state) {
    const QString reply = inboxReply();
    for (auto _ : state) {
        const MirvoInManager::Inbox inbox =
            MirvoInManager::messageListFromResponse(Response::responseFromString(reply));
        MirvoInManager::saveInbox(inbox);
        state.PauseTiming();
        removeInbox();
        state.ResumeTiming();
    }
}

void BM_RawStoreInboxReply(benchmark::State& state) {
    for (auto _ : state) {
        exec("BEGIN");
        sqlite3_stmt* message = nullptr;
        sqlite3_stmt* contact = nullptr;
        sqlite3_prepare_v2(rawConnection(),
                           "INSERT INTO messages (id, content, date, account_id, type, read) "
                           "VALUES (?1, ?2, ?3, 1, 1, 0)",
                           -1, &message, nullptr);
        sqlite3_prepare_v2(rawConnection(),
                           "INSERT INTO contacts (message_id, screen_name, phone_number) "
                           "VALUES (?1, 'Friend', ?2)",
                           -1, &contact, nullptr);
        const QByteArray date = dateOf(0).toUtf8();
        for (int i = 0; i < kInboxMessages; ++i) {
            const QByteArray number = numberOf(i % 50).toUtf8();
            const QByteArray text = QString("Ciao, come stai? %1").arg(i).toUtf8();
            sqlite3_bind_int(message, 1, kMessages + 1 + i);
            sqlite3_bind_text(message, 2, text.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(message, 3, date.constData(), -1, SQLITE_STATIC);
            sqlite3_step(message);
            sqlite3_reset(message);
            sqlite3_bind_int(contact, 1, kMessages + 1 + i);
            sqlite3_bind_text(contact, 2, number.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(contact);
            sqlite3_reset(contact);
        }
        sqlite3_finalize(message);
        sqlite3_finalize(contact);
        exec("REPLACE INTO settings VALUES ('last_mirvo_in_download', '1000')");
        exec("COMMIT");
        state.PauseTiming();
        removeInbox();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ConversationList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawConversationList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConversationPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawConversationPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreInboxReply)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawStoreInboxReply)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

int main(int argc, char** argv) {
    const auto prepare = [] {
        // An address book of 1,000 people, none of them among the inbox's senders: every
        // sender's name is looked for in the whole book.
        auto book = std::make_shared<InMemoryAddressBook>();
        for (int i = 0; i < 1000; ++i) {
            book->addPerson(QString("Friend %1").arg(i), QString(),
                            {{"mobile", QString("347%1").arg(i, 7, 10, QLatin1Char('0'))}});
        }
        AddressBook::setFactory([book] { return book; });
        MirvoContact::initPrefixList();
        User::getInstance()->setUsername("bench");
        fillStore();
    };
    return runOnShippedDatabase(
        argc, argv,
        {{"BM_ConversationList", "BM_RawConversationList"},
         {"BM_ConversationPage", "BM_RawConversationPage"},
         {"BM_StoreInboxReply/iterations:5", "BM_RawStoreInboxReply/iterations:5"}},
        prepare, [] { sqlite3_close(rawConnection()); });
}
