/*
 * Gives contacts a date column copied from messages, so a conversation can be ordered from one
 * index. addWhereMissing() first asks MigrationManager and missing() whether there is work, then
 * runs the schema steps and the fill as one SQLite transaction. After that the triggers carry the
 * dates, whichever of the two rows is inserted first. fillPlan() repeats the same preparation only
 * to ask SQLite how the fill would run, then rolls it back.
 */
#include "storage/ContactDates.h"

#include "platform/Log.h"
#include "storage/MigrationManager.h"
#include "storage/SQLite.h"

namespace {
const char* const kFill =
    "UPDATE contacts SET date = (SELECT date FROM messages WHERE id = contacts.message_id)";
// Only for the fill, on a file whose message ids are no key: without it each contact would
// scan the whole messages table.
const char* const kFillIndex = "CREATE INDEX contact_dates_fill ON messages (id)";
const char* const kDropFillIndex = "DROP INDEX contact_dates_fill";

// The message id is the table's key (the rowid) in every file the shipped schema made.
bool messageIdIsKey() {
    // The type counts as well as pk: SQLite makes only an INTEGER primary key the rowid itself, so
    // a key declared INT would not pass.
    const SQLite::Rows rows =
        SQLite::read("SELECT pk, type FROM pragma_table_info('messages') WHERE name = 'id'");
    return !rows.isEmpty() && rows.first().value("pk") == "1" &&
           rows.first().value("type").compare("INTEGER", Qt::CaseInsensitive) == 0;
}

bool run(const char* statement) {
    return SQLite::writeQuery(QString::fromLatin1(statement)) >= 0;
}
}  // namespace

// A table that does not exist also has no date column, so the first query keeps a file without
// contacts from being taken for one that needs the column.
bool ContactDates::missing() {
    return !SQLite::read("SELECT name FROM sqlite_master WHERE name = 'contacts'").isEmpty() &&
           SQLite::read("SELECT name FROM pragma_table_info('contacts') WHERE name = 'date'")
               .isEmpty();
}

bool ContactDates::addWhereMissing() {
    if (MigrationManager::isNeeded() || !missing()) {
        return true;
    }
    // The column comes first because the index names it. contacts_by_number is dropped beforehand,
    // since IF NOT EXISTS would keep an index of that name without the date.
    static const char* const steps[] = {
        "ALTER TABLE contacts ADD COLUMN date TEXT",
        "DROP INDEX IF EXISTS contacts_by_number",
        "CREATE INDEX contacts_by_number ON contacts (phone_number, date, message_id)",
        "CREATE INDEX IF NOT EXISTS contacts_by_message ON contacts (message_id)",
        "CREATE TRIGGER IF NOT EXISTS contacts_take_message_date AFTER INSERT ON contacts"
        " WHEN NEW.date IS NULL BEGIN"
        " UPDATE contacts SET date = (SELECT date FROM messages WHERE id = NEW.message_id)"
        " WHERE rowid = NEW.rowid; END",
        "CREATE TRIGGER IF NOT EXISTS messages_give_date AFTER INSERT ON messages BEGIN"
        " UPDATE contacts SET date = NEW.date WHERE message_id = NEW.id"
        " AND date IS NOT NEW.date; END",
        "CREATE TRIGGER IF NOT EXISTS messages_change_date AFTER UPDATE OF date ON messages"
        " BEGIN UPDATE contacts SET date = NEW.date WHERE message_id = NEW.id; END",
    };
    // Any failing step returns false and undoes the column too, so missing() stays true and a
    // later call starts over.
    const bool done = SQLite::transaction([]() {
        for (const char* step : steps) {
            if (!run(step)) {
                return false;
            }
        }
        const bool indexed = messageIdIsKey();
        return (indexed || run(kFillIndex)) && run(kFill) && (indexed || run(kDropFillIndex));
    });
    Log::line(done ? QString("The contacts now carry their messages' dates")
                   : QString("The contacts could not be given their messages' dates"));
    return done;
}

QStringList ContactDates::fillPlan() {
    QStringList plan;
    SQLite::transaction([&plan]() {
        if (missing()) {
            run("ALTER TABLE contacts ADD COLUMN date TEXT");
        }
        // The helper index has to exist before the plan is asked for, or the plan would show a
        // scan that the real fill avoids.
        if (!messageIdIsKey()) {
            run(kFillIndex);
        }
        for (const SQLite::Row& row :
             SQLite::read(QString("EXPLAIN QUERY PLAN ") + QString::fromLatin1(kFill))) {
            plan.append(row.value("detail"));
        }
        return false;  // nothing stays
    });
    return plan;
}
