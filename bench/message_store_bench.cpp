// The message store beside raw SQLite doing the same work, over 100,000 messages in 5,000
// conversations and an address book of 10,000 people: the conversation list's first page (the
// rows the main screen shows, and one more), a conversation's newest page of 20 (of 5,000 and
// of 20: the count and the window the conversation screen reads), and storing one inbox reply
// of 1,000 messages (both sides from the same reply text, writing the same rows), on a download
// after the first and on the first after the address book (a vCard file) changed. Each side
// checks what it read or wrote; a side that differs stops the benchmark with an error.
#include <QCoreApplication>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

#include "ShippedDatabaseMain.h"
#include "managers/ContactManager.h"
#include "managers/MessageManager.h"
#include "managers/MessageQueries.h"
#include "managers/MirvoInManager.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/VCardAddressBook.h"
#include "service/Response.h"
#include "storage/DateText.h"
#include "storage/SQLite.h"
#include "storage/SettingsManager.h"

namespace {
constexpr int kMessages = 100000;
constexpr int kConversations = 5000;
constexpr int kLongConversation = 5000;  // messages of conversation 0
constexpr int kInboxMessages = 1000;
constexpr int kInboxSenders = 50;
constexpr int kFirstPage = 21;  // the 20 rows shown and one more, to know there are more
constexpr int kWindow = 20;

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

sqlite3_stmt* prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(rawConnection(), sql, -1, &statement, nullptr);
    return statement;
}

QString numberOf(int conversation) {
    return QString("39333%1").arg(conversation, 7, 10, QLatin1Char('0'));
}

QString senderOf(int index) {
    return QString("39347%1").arg(9000000 + index % kInboxSenders);
}

QString dateOf(int second) {
    return DateText::format(QDateTime::fromSecsSinceEpoch(1'700'000'000 + second, Qt::UTC));
}

int g_shortConversation = -1;  // a conversation of exactly 20 messages

// Conversation 0 holds 5,000 messages, the others share the rest; dates interleave, half the
// messages received, half sent.
void fillStore() {
    exec("BEGIN");
    exec(
        "INSERT INTO accounts (id, name, username, service_id, \"default\") "
        "VALUES (1, 'Mirvo Standard SMS', 'bench', 4, 1)");
    sqlite3_stmt* message = prepare(
        "INSERT INTO messages (id, content, date, account_id, type, read) "
        "VALUES (?1, ?2, ?3, 1, ?4, 1)");
    sqlite3_stmt* contact =
        prepare("INSERT INTO contacts (message_id, screen_name, phone_number) VALUES (?1, ?2, ?3)");
    QList<int> counts(kConversations, 0);
    for (int id = 1; id <= kMessages; ++id) {
        const int conversation =
            id <= kLongConversation
                ? 0
                : 1 + int((qint64(id - kLongConversation) * 7919) % (kConversations - 1));
        ++counts[conversation];
        const QByteArray date = dateOf(id).toUtf8();
        const QByteArray number = numberOf(conversation).toUtf8();
        const QByteArray name = QString("Person %1").arg(conversation).toUtf8();
        sqlite3_bind_int(message, 1, id);
        sqlite3_bind_text(message, 2, "a message of an ordinary length, as people write", -1,
                          SQLITE_STATIC);
        sqlite3_bind_text(message, 3, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(message, 4, id % 2 ? 1 : 2);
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
    g_shortConversation = int(counts.indexOf(20));
}

// The list's first page: numbers newest first, the client's and the raw walk's.
void BM_ConversationListFirstPage(benchmark::State& state) {
    for (auto _ : state) {
        MessageManager::ConversationCursor cursor;
        const QList<MirvoContactPtr> page = MessageManager::contactList(kFirstPage, cursor);
        if (page.size() != kFirstPage ||
            page.first()->formattedPhoneNumber() !=
                numberOf(
                    int((qint64(kMessages - kLongConversation) * 7919) % (kConversations - 1)) +
                    1) ||
            page.first()->screenName().isEmpty()) {
            state.SkipWithError("the client's first page differs");
            return;
        }
    }
}

void BM_RawConversationListFirstPage(benchmark::State& state) {
    sqlite3_stmt* walk = prepare(MessageQueries::ConversationWalk);
    const QString newest =
        numberOf(int((qint64(kMessages - kLongConversation) * 7919) % (kConversations - 1)) + 1);
    for (auto _ : state) {
        QSet<QString> seen;
        QList<QPair<QString, QString>> page;
        while (page.size() < kFirstPage && sqlite3_step(walk) == SQLITE_ROW) {
            const QString number =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(walk, 0)));
            if (seen.contains(number)) {
                continue;
            }
            seen.insert(number);
            page.append({number, QString::fromUtf8(
                                     reinterpret_cast<const char*>(sqlite3_column_text(walk, 2)))});
        }
        sqlite3_reset(walk);
        if (page.size() != kFirstPage || page.first().first != newest ||
            page.first().second.isEmpty()) {
            state.SkipWithError("the raw first page differs");
            break;
        }
    }
    sqlite3_finalize(walk);
}

void touchFile() {
    static int tick = 0;
    SQLite::writeQuery("REPLACE INTO settings (name, value) VALUES ('bench_tick', ?1)", {++tick});
}

// What the conversation screen reads when it opens: the count, then the newest 20 (all of a
// conversation of 20 or fewer), oldest first.
void BM_ConversationPage(benchmark::State& state) {
    const int conversation = state.range(0) == kLongConversation ? 0 : g_shortConversation;
    const ContactPtr contact = MirvoContact::create("+" + numberOf(conversation));
    for (auto _ : state) {
        const int total = MessageManager::messageCountForUser(numberOf(conversation));
        const QList<MessagePtr> page =
            total > kWindow ? MessageManager::messageListForUser(contact, total - kWindow, kWindow)
                            : MessageManager::messageListForUser(contact);
        if (total != state.range(0) || page.size() != kWindow ||
            page.first()->date() >= page.last()->date()) {
            state.SkipWithError("the client's page differs");
            return;
        }
        benchmark::DoNotOptimize(page.last()->msgId());
        // Each iteration is a conversation opened anew: a write in between, so that nothing
        // counted in the last one is kept.
        state.PauseTiming();
        touchFile();
        state.ResumeTiming();
    }
}

void BM_RawConversationPage(benchmark::State& state) {
    const int conversation = state.range(0) == kLongConversation ? 0 : g_shortConversation;
    const QByteArray number = numberOf(conversation).toUtf8();
    sqlite3_stmt* count = prepare(MessageQueries::ConversationCount);
    sqlite3_stmt* newest = prepare(MessageQueries::ConversationPageFromNewest);
    sqlite3_stmt* all = prepare(MessageQueries::ConversationPage);
    for (auto _ : state) {
        sqlite3_bind_text(count, 1, number.constData(), -1, SQLITE_STATIC);
        sqlite3_step(count);
        const int total = sqlite3_column_int(count, 0);
        sqlite3_reset(count);
        sqlite3_stmt* page = total > kWindow ? newest : all;
        sqlite3_bind_text(page, 1, number.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_int(page, 2, total > kWindow ? kWindow : -1);
        sqlite3_bind_int(page, 3, 0);
        QList<QString> dates;
        int lastId = 0;
        while (sqlite3_step(page) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(page); ++i) {
                benchmark::DoNotOptimize(sqlite3_column_text(page, i));
            }
            lastId = sqlite3_column_int(page, 0);
            dates.append(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(page, 2))));
        }
        sqlite3_reset(page);
        if (total != state.range(0) || dates.size() != kWindow || dates.first() == dates.last()) {
            state.SkipWithError("the raw page differs");
            break;
        }
        benchmark::DoNotOptimize(lastId);
        state.PauseTiming();
        touchFile();
        state.ResumeTiming();
    }
    sqlite3_finalize(count);
    sqlite3_finalize(newest);
    sqlite3_finalize(all);
}

QString inboxReply() {
    QString reply = "r=20&t=1700000000&o=1000&os=0";
    for (int i = 0; i < kInboxMessages; ++i) {
        const QString index = QString::number(i);
        reply += "&m_b" + index + "=Ciao%2C%20come%20stai%3F%20" + index + "&m_f" + index +
                 "=Friend&m_p" + index + "=" + senderOf(i) + "&m_t" + index + "=1699999000";
    }
    return reply;
}

// What a stored reply left: messages, contacts and senders marked, by count and first and last
// id; and the marker.
bool inboxStored() {
    const SQLite::Rows rows = SQLite::read(
        "SELECT (SELECT count(*) FROM messages WHERE id > ?1) AS n, "
        "(SELECT min(id) FROM messages WHERE id > ?1) AS first, "
        "(SELECT max(id) FROM messages WHERE id > ?1) AS last, "
        "(SELECT count(*) FROM contacts WHERE message_id > ?1 AND date IS NOT NULL "
        " AND screen_name = 'Friend') AS c, "
        "(SELECT count(*) FROM contact_provider WHERE has_mirvo = 1) AS p, "
        "(SELECT value FROM settings WHERE name = 'last_mirvo_in_download') AS o",
        {kMessages});
    const SQLite::Row& row = rows.value(0);
    return row.value("n").toInt() == kInboxMessages &&
           row.value("first").toInt() == kMessages + 1 &&
           row.value("last").toInt() == kMessages + kInboxMessages &&
           row.value("c").toInt() == kInboxMessages && row.value("p").toInt() == kInboxSenders &&
           row.value("o") == "1000";
}

void removeInbox() {
    exec("BEGIN");
    exec("DELETE FROM contacts WHERE message_id > 100000");
    exec("DELETE FROM messages WHERE id > 100000");
    exec("DELETE FROM contact_provider");
    exec("DELETE FROM settings WHERE name = 'last_mirvo_in_download'");
    exec("COMMIT");
}

QString bookPath() {
    return Folders::documentsPath() + "/contacts.vcf";
}

// The address book of 10,000 people as a vCard file, none of them among the inbox's senders:
// every sender's name is looked for in the whole book, and neither side writes a name row.
// changed gives one card another number, so that the file is another.
void writeBook(int changed = -1) {
    QByteArray bytes;
    for (int i = 0; i < 10000; ++i) {
        const QByteArray name = "Friend " + QByteArray::number(i);
        const QByteArray number =
            QString("320%1").arg(i == changed ? 9999999 - i : i, 7, 10, QLatin1Char('0')).toUtf8();
        bytes += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:;" + name + ";;;\r\nFN:" + name +
                 "\r\nTEL;TYPE=CELL:" + number + "\r\nEND:VCARD\r\n";
    }
    QSaveFile file(bookPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "the address book cannot be written\n");
    }
}

// One inbox reply stored as the client stores it.
bool saveReply(const QString& reply) {
    const ContactManager::LookupBatch lookups;
    const MirvoInManager::Inbox inbox =
        MirvoInManager::messageListFromResponse(Response::responseFromString(reply));
    return MirvoInManager::saveInbox(inbox);
}

// Whether the reply left what it should; then the store as it was before it.
bool checkedAndRemoved(bool saved) {
    SettingsManager::resetCache();
    const bool ok = saved && inboxStored();
    removeInbox();
    return ok;
}

// The reply stored in the timed part, checked and taken away outside it.
bool storeInbox(const QString& reply, benchmark::State& state) {
    const bool saved = saveReply(reply);
    state.PauseTiming();
    const bool ok = checkedAndRemoved(saved);
    state.ResumeTiming();
    return ok;
}

// The second and later downloads: the book has not changed since the first.
void BM_StoreInboxReply(benchmark::State& state) {
    const QString reply = inboxReply();
    if (!checkedAndRemoved(saveReply(reply))) {
        state.SkipWithError("the client stored something else");
        return;
    }
    for (auto _ : state) {
        if (!storeInbox(reply, state)) {
            state.SkipWithError("the client stored something else");
            return;
        }
    }
}

// The first download after another program changed the book.
void BM_StoreInboxReplyBookChanged(benchmark::State& state) {
    const QString reply = inboxReply();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeBook(round++);
        state.ResumeTiming();
        if (!storeInbox(reply, state)) {
            state.SkipWithError("the client stored something else");
            return;
        }
    }
    writeBook();
}

// The same rows from the same text: a plain split on "&" and "=", percent-decoding, the date
// moved by the clock offset, then one transaction.
void BM_RawStoreInboxReply(benchmark::State& state) {
    const QByteArray reply = inboxReply().toUtf8();
    for (auto _ : state) {
        struct Fields {
            QByteArray text, name, number;
            qint64 time = 0;
        };
        QList<Fields> messages;
        qint64 serverTime = 0;
        QByteArray marker;
        for (const QByteArray& pair : reply.split('&')) {
            const int equals = int(pair.indexOf('='));
            const QByteArray key = pair.left(equals);
            const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(equals + 1));
            if (key == "t") {
                serverTime = value.toLongLong();
            } else if (key == "o") {
                marker = value;
            } else if (key.startsWith("m_") && key.size() > 3) {
                const int index = key.mid(3).toInt();
                if (index >= messages.size()) {
                    messages.resize(index + 1);
                }
                switch (key.at(2)) {
                    case 'b':
                        messages[index].text = value;
                        break;
                    case 'f':
                        messages[index].name = value;
                        break;
                    case 'p':
                        messages[index].number = value;
                        break;
                    case 't':
                        messages[index].time = value.toLongLong();
                        break;
                }
            }
        }
        const qint64 offset = Clock::now().toSecsSinceEpoch() - serverTime;
        exec("BEGIN");
        sqlite3_stmt* message = prepare(
            "INSERT INTO messages (id, content, date, account_id, type, read) "
            "VALUES (?1, ?2, ?3, 1, 1, 0)");
        sqlite3_stmt* contact = prepare(
            "INSERT INTO contacts (message_id, screen_name, phone_number, date) "
            "VALUES (?1, ?2, ?3, ?4)");
        sqlite3_stmt* member = prepare(
            "INSERT INTO contact_provider (phone_number, has_mirvo) VALUES (?1, 1) "
            "ON CONFLICT(phone_number) DO UPDATE SET has_mirvo = 1");
        QSet<QByteArray> marked;
        for (int i = 0; i < messages.size(); ++i) {
            const Fields& fields = messages.at(i);
            const QByteArray date =
                DateText::format(QDateTime::fromSecsSinceEpoch(fields.time + offset, Qt::UTC))
                    .toUtf8();
            sqlite3_bind_int(message, 1, kMessages + 1 + i);
            sqlite3_bind_text(message, 2, fields.text.constData(), int(fields.text.size()),
                              SQLITE_STATIC);
            sqlite3_bind_text(message, 3, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(message);
            sqlite3_reset(message);
            sqlite3_bind_int(contact, 1, kMessages + 1 + i);
            sqlite3_bind_text(contact, 2, fields.name.constData(), int(fields.name.size()),
                              SQLITE_STATIC);
            sqlite3_bind_text(contact, 3, fields.number.constData(), int(fields.number.size()),
                              SQLITE_STATIC);
            sqlite3_bind_text(contact, 4, date.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(contact);
            sqlite3_reset(contact);
            if (!marked.contains(fields.number)) {
                marked.insert(fields.number);
                sqlite3_bind_text(member, 1, fields.number.constData(), int(fields.number.size()),
                                  SQLITE_STATIC);
                sqlite3_step(member);
                sqlite3_reset(member);
            }
        }
        sqlite3_finalize(message);
        sqlite3_finalize(contact);
        sqlite3_finalize(member);
        sqlite3_stmt* settings = prepare("REPLACE INTO settings (name, value) VALUES (?1, ?2)");
        sqlite3_bind_text(settings, 1, "last_mirvo_in_download", -1, SQLITE_STATIC);
        sqlite3_bind_text(settings, 2, marker.constData(), int(marker.size()), SQLITE_STATIC);
        sqlite3_step(settings);
        sqlite3_finalize(settings);
        exec("COMMIT");
        state.PauseTiming();
        const bool ok = inboxStored();
        removeInbox();
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("the raw side stored something else");
            return;
        }
    }
}

BENCHMARK(BM_ConversationListFirstPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawConversationListFirstPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConversationPage)->Arg(kLongConversation)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawConversationPage)->Arg(kLongConversation)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreInboxReply)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StoreInboxReplyBookChanged)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RawStoreInboxReply)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace

int main(int argc, char** argv) {
    const auto prepare = [] {
        writeBook();
        // A new handle on the file for every batch of look-ups, as the client opens it.
        AddressBook::setFactory([] { return std::make_shared<VCardAddressBook>(bookPath()); });
        MirvoContact::initPrefixList();
        User::getInstance()->setUsername("bench");
        fillStore();
        // The receiving account of the inbox: the user's Mirvo account.
        exec("UPDATE accounts SET username = 'bench' WHERE id = 1");
    };
    return runOnShippedDatabase(
        argc, argv,
        {{"BM_ConversationListFirstPage", "BM_RawConversationListFirstPage"},
         {"BM_ConversationPage/5000", "BM_RawConversationPage/5000"},
         {"BM_ConversationPage/20", "BM_RawConversationPage/20"},
         {"BM_StoreInboxReply/iterations:10", "BM_RawStoreInboxReply/iterations:10"},
         {"BM_StoreInboxReplyBookChanged/iterations:10", "BM_RawStoreInboxReply/iterations:10"}},
        prepare, [] { sqlite3_close(rawConnection()); });
}
