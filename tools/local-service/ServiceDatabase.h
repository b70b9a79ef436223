#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

// The service's own SQLite file. Every value is bound; statements are fixed texts.
class ServiceDatabase {
public:
    using Row = std::map<std::string, std::string>;

    ~ServiceDatabase();
    ServiceDatabase(const ServiceDatabase&) = delete;
    ServiceDatabase& operator=(const ServiceDatabase&) = delete;

    // Opens (or makes) the file and brings its schema up to date; nothing on failure, with
    // the reason in error.
    static std::unique_ptr<ServiceDatabase> open(const std::string& path, std::string& error);

    // Runs one statement with "?1"-style placeholders bound to the values in order.
    bool execute(const std::string& sql, const std::vector<std::string>& values = {});
    std::vector<Row> query(const std::string& sql, const std::vector<std::string>& values = {});
    std::optional<Row> queryOne(const std::string& sql,
                                const std::vector<std::string>& values = {});

    // Runs the work in one transaction (nested ones too): kept when it gives true, rolled back
    // otherwise.
    bool transaction(const std::function<bool()>& work);

    const std::string& lastError() const { return m_lastError; }

private:
    explicit ServiceDatabase(sqlite3* handle) : m_handle(handle) {}
    bool migrate(std::string& error);
    bool run(const std::string& sql, const std::vector<std::string>& values,
             std::vector<Row>* rows);

    sqlite3* m_handle = nullptr;
    std::string m_lastError;
};
