#pragma once

#include <QString>

// Installs the id-based translation tables compiled in under :/translations, one pair per area
// of the program (<area>_en.qm, <area>_<lang>.qm). English goes in first and the language's
// tables over it, so a key the language lacks falls back to its English text.
class Localizer {
public:
    // For the user's first preferred language.
    static void installTranslators();
    // For a bare language code ("it"); replaces the tables installed before.
    static void installTranslators(const QString& language);
    // The language of the tables installed last: a bare code, "en" when only English is.
    static QString language();
};
