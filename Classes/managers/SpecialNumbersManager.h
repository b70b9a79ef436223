#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// Numbers the service treats in its own way, each with a label and a service id. The table
// holds one row per number; the two lookups below are process-wide and made together.
class SpecialNumbersManager {
public:
    // number -> {"number", "label", "service_id"}, the row's texts.
    using Info = QHash<QString, QHash<QString, QString>>;
    // One entry as the service-list reply gives it: "number", "label", "service".
    using Entry = QHash<QString, QString>;

    // "Mirvo Team" first, then every stored number; absent while the table has no row. What
    // was read (an empty table too) is kept until the table changes through
    // saveSpecialNumbers, an update, or the connection closes (the file may be another).
    static std::optional<QStringList> specialNumberList();
    static std::optional<Info> specialNumberInfo();
    // Stores the entries, all or none (false then); a number already known gets the entry's
    // label and service.
    static bool saveSpecialNumbers(const QList<Entry>& entries);
    // Reloads both lookups from the table.
    static void updateSpecialNumberList();

    // Membership in specialNumberList(), without copying the list.
    static bool isSpecialNumber(const QString& number);

    // The literal that heads the list: the service team's sender name.
    static const char* teamName() { return "Mirvo Team"; }

    // Forgets both lookups (for tests, and after the database file has been replaced).
    static void reset();
};
