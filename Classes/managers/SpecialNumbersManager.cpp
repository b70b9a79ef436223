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

std::optional<Lookups>& lookups() {
    static std::optional<Lookups> state;
    return state;
}

const std::optional<Lookups>& loaded() {
    if (!lookups()) {
        SpecialNumbersManager::updateSpecialNumberList();
    }
    return lookups();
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
    lookups().reset();
    // A failed read gives no row, the same as an empty table.
    const SQLite::Rows rows = SQLite::read("SELECT * FROM special_numbers ORDER BY rowid");
    if (rows.isEmpty()) {
        return;
    }
    Lookups state;
    state.list.append(teamName());
    state.members.insert(teamName());
    for (const SQLite::Row& row : rows) {
        const QString number = row.value("number");
        state.list.append(number);
        state.members.insert(number);
        state.info.insert(number, {{"number", number},
                                   {"label", row.value("label")},
                                   {"service_id", row.value("service_id")}});
    }
    lookups() = std::move(state);
}

void SpecialNumbersManager::reset() {
    lookups().reset();
}
