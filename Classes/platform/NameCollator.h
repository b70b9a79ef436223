#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

struct UCollator;
struct UCollationElements;

// Names ordered, filed under a letter and searched as the collation of the interface language
// does at primary strength: case and accents make no difference, so "Oskar Åström" sorts and
// files among the As, "Wojciech Łukasz" under L, and "zoe" finds "Zoë", "orjan" finds "Ørjan".
// One collator gives all three, so the order, the letters and the search never disagree.
class NameCollator {
public:
    // The primary weights of a text, ignorable marks left out.
    using Weights = std::vector<uint16_t>;

    // The collator of the interface language (Localizer::language()), made again after the
    // language changes.
    static const NameCollator& current();

    explicit NameCollator(const QString& language);
    ~NameCollator();
    NameCollator(const NameCollator&) = delete;
    NameCollator& operator=(const NameCollator&) = delete;

    QString language() const { return m_language; }
    // A key that orders texts as the collator does when compared byte by byte.
    QByteArray sortKey(QStringView text) const;
    // "A" to "Z" when the text's first letter is that letter at primary strength ("Å", "Ł" and
    // "Ø" included), "#" for anything else: digits, signs, other scripts, no text.
    QString sectionLetter(QStringView text) const;
    Weights weights(QStringView text) const;
    // Whether the text's weights begin with the given ones.
    bool beginsWith(QStringView text, const Weights& prefix) const;

private:
    struct Entry {
        int32_t offset = -1;  // into m_pool; -1 while not looked up yet
        int32_t count = 0;
    };
    // The weights of one code point, looked up once: a search runs over every name at every
    // keystroke.
    Entry entryFor(char32_t codePoint) const;
    Entry lookUp(char32_t codePoint) const;
    // The code point at the position, and the position after it.
    static char32_t codePointAt(QStringView text, qsizetype& at);

    QString m_language;
    UCollator* m_collator = nullptr;
    UCollationElements* m_elements = nullptr;
    uint16_t m_letters[26] = {};
    mutable std::vector<Entry> m_common;  // the code points below kCommon
    mutable QHash<char32_t, Entry> m_rare;
    mutable std::vector<uint16_t> m_pool;
};
