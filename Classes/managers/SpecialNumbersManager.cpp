#include "managers/SpecialNumbersManager.h"

#include "model/TextValue.h"
#include "platform/Log.h"
#include "storage/SQLite.h"

namespace {
struct Lookups {
    QStringList list;
    QSet<QString> members;
    SpecialNumbersManager::Info info;
};

// What was read, an empty table included (no lookups then), and from which connection: every
// number check asks, and the shipped table is empty, so an empty read is kept as well.
struct Kept {
    bool read = false;
    quint64 generation = 0;
    std::optional<Lookups> lookups;
};

Kept& kept() {
    static Kept state;
    return state;
}

const std::optional<Lookups>& loaded() {
    Kept& state = kept();
    if (!state.read || state.generation != SQLite::generation()) {
        SpecialNumbersManager::updateSpecialNumberList();
    }
    return state.lookups;
}
}  // namespace

std::optional<QStringList> SpecialNumbersManager::specialNumberList() {
    const auto& state = loaded();
    return state ? std::optional<QStringList>(state->list) : std::nullopt;
}

std::optional<SpecialNumbersManager::Info> SpecialNumbersManager::specialNumberInfo() {
    const auto& state = loaded();
    return state ? std::optional<Info>(state->info) : std::nullopt;
}

bool SpecialNumbersManager::isSpecialNumber(const QString& number) {
    const auto& state = loaded();
    return state && state->members.contains(number);
}

bool SpecialNumbersManager::saveSpecialNumbers(const QList<Entry>& entries) {
    // The table changes (or a rollback undoes a change): the next question reads it again.
    kept().read = false;
    // All or none: a half-stored list would mix two replies.
    return SQLite::transaction([&] {
        for (const Entry& entry : entries) {
            const int result = SQLite::writeQuery(
                "INSERT OR REPLACE INTO special_numbers (number, label, service_id) VALUES (?1, "
                "?2, ?3)",
                {entry.value("number"), entry.value("label"), intValue(entry.value("service"))});
            if (result < 0) {
                Log::line(QString("The special number %1 could not be stored")
                              .arg(entry.value("number")));
                return false;
            }
        }
        return true;
    });
}

void SpecialNumbersManager::updateSpecialNumberList() {
    Kept& state = kept();
    state.lookups.reset();
    // A failed read gives no row, the same as an empty table.
    const SQLite::Rows rows = SQLite::read("SELECT * FROM special_numbers ORDER BY rowid");
    state.read = true;
    state.generation = SQLite::generation();
    if (rows.isEmpty()) {
        return;
    }
    Lookups found;
    found.list.append(teamName());
    found.members.insert(teamName());
    for (const SQLite::Row& row : rows) {
        const QString number = row.value("number");
        found.list.append(number);
        found.members.insert(number);
        found.info.insert(number, {{"number", number},
                                   {"label", row.value("label")},
                                   {"service_id", row.value("service_id")}});
    }
    state.lookups = std::move(found);
}

void SpecialNumbersManager::reset() {
    kept() = Kept();
}
