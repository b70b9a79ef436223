#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// Collects what the program logs while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const { return m_lines; }
    bool contains(const QString& text) const;
    void clear() { m_lines.clear(); }

private:
    QStringList m_lines;
};

namespace TestSupport {
// The path of a file under tests/fixtures.
QString fixturePath(const QString& name);
QString readFixture(const QString& name);

// Removes the documents folder's files and every process-wide cache of the storage, then
// copies the shipped database in as a first start does.
void freshDatabase();
// Removes the database without copying a new one (for tests of the first start).
void noDatabase();

// Makes an SQLite file at path from SQL text; false when the text does not run.
bool makeDatabase(const QString& path, const QString& sql);
}  // namespace TestSupport

// Failed expectations show texts as text rather than as bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}
