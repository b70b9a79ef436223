/*
 * Counts a text against a maximum and judges an edit by comparing the counts before and after it,
 * with no state between calls.
 */
#include "screens/blocks/textbox/ComposerTextRules.h"

#include <algorithm>
#include <limits>

int ComposerTextRules::countedLength(const QString& text, const QStringList& specialCharacters) {
    qsizetype counted = text.size();
    for (const QString& special : specialCharacters) {
        // An empty string would match at every position and inflate the count.
        if (!special.isEmpty()) {
            counted += text.count(special);
        }
    }
    return int(std::min<qsizetype>(counted, std::numeric_limits<int>::max()));
}

int ComposerTextRules::charactersLeft(const QString& text, int maxLength,
                                      const QStringList& specialCharacters) {
    return maxLength - countedLength(text, specialCharacters);
}

QString ComposerTextRules::counterText(int left) {
    return left < 0 ? QString("") : QString::number(left);
}

QString ComposerTextRules::editedText(const QString& text, int location, int length,
                                      const QString& replacement) {
    // For a text of 5, location 4 and length 9 become 4 and 1.
    const qsizetype from = std::clamp<qsizetype>(location, 0, text.size());
    const qsizetype count = std::clamp<qsizetype>(length, 0, text.size() - from);
    QString edited = text;
    edited.replace(from, count, replacement);
    return edited;
}

ComposerTextRules::Edit ComposerTextRules::checkEdit(const QString& text, int location, int length,
                                                     const QString& replacement, int maxLength,
                                                     const QStringList& specialCharacters) {
    // Only a lone line break matches; one pasted among other characters is counted like them.
    if (replacement == QLatin1String("\n")) {
        return Edit::Send;
    }
    const int before = countedLength(text, specialCharacters);
    const int after =
        countedLength(editedText(text, location, length, replacement), specialCharacters);
    // With a maximum of 5, cutting a counted 8 to 7 is accepted, while growing 5 to 6 is refused.
    return after > maxLength && after > before ? Edit::Refuse : Edit::Accept;
}
