// Model costs beside a baseline of the same work: formatting and judging phone numbers beside a
// bare digit filter with a prefix lookup, and the most-used account of a number over 100,000
// messages beside the same query on raw SQLite.
#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

#include "RatioReporter.h"
#include "managers/AccountManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/MirvoContact.h"
#include "platform/CredentialStore.h"
#include "platform/Folders.h"
#include "platform/InMemoryCredentialStore.h"
#include "storage/SQLite.h"

namespace {
// Each pair of benchmarks shares these sizes, so both sides do the same amount of work. 100,000
// messages over 2,000 people give each person exactly 50.
constexpr int kNumbers = 100000;
constexpr int kMessages = 100000;
constexpr int kPeople = 2000;
constexpr int kLookups = 100;

// Only messages of type 2 are counted, grouped by account, and the highest count wins. The joins
// are inner ones: a number with no such message, or an account whose service_id is not in
// services, gives no row.
const char kMostUsed[] =
    "SELECT a.*, s.name AS sname, s.max_length AS sml, s.optionals AS optionals, "
    "s.cost AS cost, count(a.id) AS tot_sent FROM contacts c "
    "JOIN messages m ON m.id = c.message_id JOIN accounts a ON a.id = m.account_id "
    "JOIN services s ON a.service_id = s.id "
    "WHERE c.phone_number = ?1 AND m.type = 2 GROUP BY a.id ORDER BY tot_sent DESC LIMIT 1";

// The list is built on the first call and then shared, so callers fetch it before their timed
// loop. The five forms take turns: i = 0 gives "+39 333 1000000", i = 1 gives "00393471000001", i
// = 2 gives "3201000002" with no country code.
QStringList& numbers() {
    static QStringList list;
    if (list.isEmpty()) {
        const char* forms[] = {"+39 333 %1", "0039347%1", "320%1", "+41 79 %1", "+39061%1"};
        for (int i = 0; i < kNumbers; ++i) {
            list.append(QString(forms[i % 5]).arg(1000000 + i));
        }
    }
    return list;
}

// Twelve digits without a plus, the form in which populate stores the number: person 13 is
// "393331000013". Both look-up benchmarks must derive their numbers from here to find any rows.
QString personNumber(int person) {
    return QString("39333%1").arg(1000000 + person);
}

// Fills the database with messages through a connection of its own, for speed.
void populate() {
    // The tables must exist already. One transaction spans all the inserts, since otherwise each
    // of the 200,000 rows would be committed by itself.
    sqlite3* db = nullptr;
    const QByteArray path = SQLite::databasePath().toUtf8();
    sqlite3_open(path.constData(), &db);
    sqlite3_exec(db,
                 "BEGIN; INSERT INTO accounts (id, name, service_id) VALUES (1, 'Classic', 3), "
                 "(2, 'Standard', 4), (3, 'Plus', 5), (4, 'Long', 6), (5, 'Basic', 2);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* message = nullptr;
    sqlite3_stmt* contact = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO messages (id, content, date, account_id, type) "
                       "VALUES (?1, 'text', '2026-01-01 10:00:00 +0000', ?2, ?3)",
                       -1, &message, nullptr);
    sqlite3_prepare_v2(
        db, "INSERT INTO contacts (message_id, screen_name, phone_number) VALUES (?1, '', ?2)", -1,
        &contact, nullptr);
    for (int id = 1; id <= kMessages; ++id) {
        sqlite3_bind_int(message, 1, id);
        // The number of people is a multiple of 5, so all messages of one person fall on one
        // account. Person 13 has ids 13, 2013, 4013 and so on, all on account 2, and 17 of the 50
        // get type 2 from the next line.
        sqlite3_bind_int(message, 2, 1 + (id * 7) % 5);
        sqlite3_bind_int(message, 3, 1 + id % 3);
        sqlite3_step(message);
        sqlite3_reset(message);
        const QByteArray number = personNumber(id % kPeople).toUtf8();
        sqlite3_bind_int(contact, 1, id);
        // SQLite takes a copy here, because number is destroyed at the end of each turn.
        sqlite3_bind_text(contact, 2, number.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(contact);
        sqlite3_reset(contact);
    }
    sqlite3_finalize(message);
    sqlite3_finalize(contact);
    // ANALYZE stores table statistics in the file, where connections opened later find them for
    // planning their queries.
    sqlite3_exec(db, "COMMIT; ANALYZE;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void BM_FormatAndValidate(benchmark::State& state) {
    const QStringList& list = numbers();
    for (auto _ : state) {
        int valid = 0;
        for (const QString& number : list) {
            // A fresh contact for each number, so no state carries over from the one before.
            MirvoContact contact;
            contact.setPhoneNumber(number);
            benchmark::DoNotOptimize(contact.formattedPhoneNumber());
            valid += contact.hasValidPhoneNumber() ? 1 : 0;
        }
        benchmark::DoNotOptimize(valid);
    }
}

// The least the same answers take: strip a prefix, keep digits, look the prefix up.
void BM_BareDigitsAndPrefix(benchmark::State& state) {
    const QStringList& list = numbers();
    const QSet<QString> prefixes(MirvoContact::builtInPrefixes().begin(),
                                 MirvoContact::builtInPrefixes().end());
    for (auto _ : state) {
        int valid = 0;
        for (const QString& number : list) {
            const bool international = number.startsWith("00") || number.startsWith("+");
            // A number without an international mark gets 39 in front: "3201000002" becomes
            // "393201000002".
            QString digits = international ? QString() : QString("39");
            for (const QChar c : number) {
                if (c.isDigit()) {
                    digits.append(c);
                }
            }
            // The two zeros of "00" were collected as digits too, so they come off afterwards:
            // "00393471000001" ends as "393471000001".
            if (number.startsWith("00")) {
                digits.remove(0, 2);
            }
            benchmark::DoNotOptimize(digits);
            // Numbers outside 39 need only five digits. Those under 39 need 11 to 13 digits in all
            // and a known prefix in the three after the 39, such as 333 in "393331000000".
            const bool ok = digits.size() >= 5 && (!digits.startsWith("39") ||
                                                   (digits.size() >= 11 && digits.size() <= 13 &&
                                                    prefixes.contains(digits.mid(2, 3))));
            valid += ok ? 1 : 0;
        }
        benchmark::DoNotOptimize(valid);
    }
}

void BM_MostUsedAccount(benchmark::State& state) {
    QList<MirvoContactPtr> people;
    for (int person = 0; person < kLookups; ++person) {
        // Steps of 13 spread the look-ups over the people; the last is 99 * 13 = 1287, below
        // kPeople, so every number has messages.
        people.append(MirvoContact::create("+" + personNumber(person * 13)));
    }
    for (auto _ : state) {
        for (const MirvoContactPtr& person : people) {
            benchmark::DoNotOptimize(AccountManager::mostUsedAccountForUser(*person));
        }
    }
}

void BM_RawMostUsedAccount(benchmark::State& state) {
    sqlite3* db = nullptr;
    const QByteArray path = SQLite::databasePath().toUtf8();
    sqlite3_open(path.constData(), &db);
    QList<QByteArray> people;
    for (int person = 0; person < kLookups; ++person) {
        people.append(personNumber(person * 13).toUtf8());
    }
    sqlite3_stmt* statement = nullptr;
    // Prepared once outside the loop, so parsing and planning the SQL are not in the raw figure.
    sqlite3_prepare_v2(db, kMostUsed, -1, &statement, nullptr);
    for (auto _ : state) {
        for (const QByteArray& number : people) {
            // No copy is needed, as people outlives every use of the statement.
            sqlite3_bind_text(statement, 1, number.constData(), -1, SQLITE_STATIC);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                // Reading every column as text makes the raw side fetch the whole row and not just
                // find it.
                for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                    benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
                }
            }
            sqlite3_reset(statement);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// These lines only register the benchmarks; they run from main, after the database is filled.
BENCHMARK(BM_FormatAndValidate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDigitsAndPrefix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MostUsedAccount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawMostUsedAccount)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir documents;
    Folders::setDocumentsPath(documents.path());
    CredentialStore::setShared(std::make_shared<InMemoryCredentialStore>());
    if (!SQLite::initDatabase().ok) {
        std::fprintf(stderr, "the shipped database is missing\n");
        return 1;
    }
    // The client's connection is closed once the tables are there, so that populate writes through
    // its own.
    SQLite::closeConnection();
    populate();
    // One special number, so that the special-number lookups are loaded as in daily use.
    SQLite::writeQuery("INSERT INTO special_numbers VALUES ('48444', 'Info', 200)");
    SpecialNumbersManager::updateSpecialNumberList();
    MirvoContact::initPrefixList();

    benchmark::Initialize(&argc, argv);
    // The names must match the reported ones exactly. Adding Arg or Iterations to a registration
    // appends a suffix to its name, which must then be added here.
    RatioReporter reporter({{"BM_FormatAndValidate", "BM_BareDigitsAndPrefix"},
                            {"BM_MostUsedAccount", "BM_RawMostUsedAccount"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The connection closes before documents goes out of scope and removes the directory.
    SQLite::closeConnection();
    return 0;
}
