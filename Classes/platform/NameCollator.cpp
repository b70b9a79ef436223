/*
 * Turns names into collation weights of the interface language and uses them for ordering, for the
 * section letter and for prefix search. sortKey() asks the ICU collator about a whole text, while
 * the other two go code point by code point through entryFor(), which calls lookUp() once per code
 * point and keeps the result as a range of m_pool. The const methods fill these caches, so one
 * object must not be used from two threads at once.
 */
#include "platform/NameCollator.h"

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>

#include <memory>

#include "platform/Localizer.h"
#include "platform/Log.h"

namespace {
// Latin, Greek, Cyrillic and the other alphabets most names are written in.
constexpr char32_t kCommon = 0x3000;
}  // namespace

const NameCollator& NameCollator::current() {
    static std::unique_ptr<NameCollator> shared;
    const QString language = Localizer::language();
    // A change of language destroys the old collator, so a reference got here must not be kept
    // across one.
    if (!shared || shared->language() != language) {
        shared = std::make_unique<NameCollator>(language);
    }
    return *shared;
}

NameCollator::NameCollator(const QString& language) : m_language(language), m_common(kCommon) {
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_open(language.toLatin1().constData(), &status);
    if (U_FAILURE(status)) {
        Log::line(
            QString("No collation for %1; names are compared by their letters").arg(language));
        // Without a collator m_letters stays zero and sectionLetter() answers "#".
        m_collator = nullptr;
        return;
    }
    ucol_setStrength(m_collator, UCOL_PRIMARY);
    status = U_ZERO_ERROR;
    // The iterator keeps a pointer to its text, so the empty one is static; lookUp() sets another
    // before each use.
    static const UChar none[1] = {0};
    m_elements = ucol_openElements(m_collator, none, 0, &status);
    if (U_FAILURE(status)) {
        m_elements = nullptr;
    }
    for (int i = 0; i < 26; ++i) {
        const Weights letter = weights(QString(QChar('A' + i)));
        m_letters[i] = letter.empty() ? 0 : letter.front();
    }
}

NameCollator::~NameCollator() {
    if (m_elements) {
        ucol_closeElements(m_elements);
    }
    if (m_collator) {
        ucol_close(m_collator);
    }
}

QByteArray NameCollator::sortKey(QStringView text) const {
    if (!m_collator) {
        return text.toString().toCaseFolded().toUtf8();
    }
    const auto* units = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = int32_t(text.size());
    QByteArray key(64, '\0');
    // ICU returns the length needed even when the buffer is too small, so a key over 64 bytes is
    // asked for a second time.
    int32_t needed = ucol_getSortKey(m_collator, units, length,
                                     reinterpret_cast<uint8_t*>(key.data()), int32_t(key.size()));
    if (needed > key.size()) {
        key.resize(needed);
        needed = ucol_getSortKey(m_collator, units, length, reinterpret_cast<uint8_t*>(key.data()),
                                 int32_t(key.size()));
    }
    // Without the closing zero, so that the bytes compare as the texts do.
    key.resize(needed > 0 ? needed - 1 : 0);
    return key;
}

QString NameCollator::sectionLetter(QStringView text) const {
    qsizetype at = 0;
    while (at < text.size()) {
        const Entry entry = entryFor(codePointAt(text, at));
        // A sign without a weight is passed over; the first code point that has one decides the
        // letter.
        if (entry.count == 0) {
            continue;
        }
        const uint16_t first = m_pool[entry.offset];
        for (int i = 0; i < 26; ++i) {
            if (m_letters[i] != 0 && m_letters[i] == first) {
                return QString(QChar('A' + i));
            }
        }
        break;
    }
    return "#";
}

NameCollator::Weights NameCollator::weights(QStringView text) const {
    Weights found;
    qsizetype at = 0;
    while (at < text.size()) {
        const Entry entry = entryFor(codePointAt(text, at));
        found.insert(found.end(), m_pool.begin() + entry.offset,
                     m_pool.begin() + entry.offset + entry.count);
    }
    return found;
}

bool NameCollator::beginsWith(QStringView text, const Weights& prefix) const {
    size_t matched = 0;
    qsizetype at = 0;
    // An empty prefix never enters the loop, so it fits every text.
    while (matched < prefix.size()) {
        if (at >= text.size()) {
            return false;
        }
        const Entry entry = entryFor(codePointAt(text, at));
        // The prefix may end inside the weights of one code point: where "æ" gives the weights of
        // "a" and "e", the prefix "a" fits it.
        for (int32_t i = 0; i < entry.count && matched < prefix.size(); ++i, ++matched) {
            if (m_pool[entry.offset + i] != prefix[matched]) {
                return false;
            }
        }
    }
    return true;
}

char32_t NameCollator::codePointAt(QStringView text, qsizetype& at) {
    const char16_t unit = text[at++].unicode();
    // An unpaired surrogate is returned as it stands; a pair moves the position on by two.
    if (QChar::isHighSurrogate(unit) && at < text.size() && text[at].isLowSurrogate()) {
        return QChar::surrogateToUcs4(unit, text[at++].unicode());
    }
    return unit;
}

NameCollator::Entry NameCollator::entryFor(char32_t codePoint) const {
    if (codePoint < kCommon) {
        Entry& entry = m_common[codePoint];
        // A code point without weights gets an offset of zero or more and a count of 0, so it is
        // not looked up again.
        if (entry.offset < 0) {
            entry = lookUp(codePoint);
        }
        return entry;
    }
    auto found = m_rare.constFind(codePoint);
    if (found == m_rare.constEnd()) {
        found = m_rare.insert(codePoint, lookUp(codePoint));
    }
    return found.value();
}

NameCollator::Entry NameCollator::lookUp(char32_t codePoint) const {
    Entry entry{int32_t(m_pool.size()), 0};
    const QString unit = QString::fromUcs4(&codePoint, 1);
    UErrorCode status = U_ZERO_ERROR;
    if (m_elements) {
        ucol_setText(m_elements, reinterpret_cast<const UChar*>(unit.utf16()), int32_t(unit.size()),
                     &status);
    }
    if (!m_elements || U_FAILURE(status)) {
        // No collation: the letter itself, case folded.
        for (QChar c : unit.toCaseFolded()) {
            m_pool.push_back(c.unicode());
            ++entry.count;
        }
        return entry;
    }
    for (int32_t element = ucol_next(m_elements, &status);
         element != UCOL_NULLORDER && U_SUCCESS(status); element = ucol_next(m_elements, &status)) {
        const int32_t primary = ucol_primaryOrder(element);
        // Leaving out zero weights is what makes an accent disappear: where "ë" is an "e" with a
        // mark, both give the same weights.
        if (primary != 0) {
            m_pool.push_back(uint16_t(primary));
            ++entry.count;
        }
    }
    return entry;
}
