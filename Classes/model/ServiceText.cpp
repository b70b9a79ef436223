/*
 * Filters control characters out of text, or replaces them one for one in numbers.
 */
#include "model/ServiceText.h"

#include <algorithm>

namespace {
bool isRemovedControl(QChar c) {
    return c.category() == QChar::Other_Control && c != u'\n' && c != u'\r' && c != u'\t';
}
}  // namespace

namespace ServiceText {
QString plain(const QString& text) {
    // Text with nothing to remove is returned as it is, without building a copy character by
    // character.
    if (std::none_of(text.begin(), text.end(), isRemovedControl)) {
        return text;
    }
    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar c : text) {
        if (!isRemovedControl(c)) {
            cleaned.append(c);
        }
    }
    return cleaned;
}

QString number(const QString& number) {
    QString cleaned = number;
    for (QChar& c : cleaned) {
        // Unlike in plain(), tabs and line breaks are replaced too.
        if (c.category() == QChar::Other_Control) {
            c = QChar::ReplacementCharacter;
        }
    }
    return cleaned;
}
}  // namespace ServiceText
