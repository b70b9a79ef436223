/*
 * Swaps the application's translators for the English tables plus those of one language. Qt asks
 * the translator installed last first, so installing English before the language is what makes the
 * fallback work. The application object must exist beforehand, since it owns the translators. The
 * list of installed tables and the current language are shared by the whole process.
 */
#include "platform/Localizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QPointer>
#include <QTranslator>

#include <algorithm>

#include "platform/Log.h"
#include "platform/UserDefaults.h"

namespace {
const char kTablesFolder[] = ":/translations";

// Guarded because the application may delete its translators first; such entries turn null and are
// skipped on the next change.
QList<QPointer<QTranslator>>& installed() {
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

QString& installedLanguage() {
    static QString language = "en";
    return language;
}

// The number of tables installed.
int installTables(const QString& language) {
    const QDir folder(kTablesFolder);
    // For "it" the pattern is "*_it.qm", which finds the Italian table of each area.
    const QStringList names = folder.entryList({QString("*_%1.qm").arg(language)}, QDir::Files);
    int count = 0;
    for (const QString& name : names) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        // A table that fails is logged and left out, without stopping the others or adding to the
        // count.
        if (translator->load(folder.filePath(name)) &&
            QCoreApplication::installTranslator(translator)) {
            installed().append(translator);
            ++count;
        } else {
            Log::line(QString("Translation table %1 could not be loaded").arg(name));
            delete translator;
        }
    }
    return count;
}
}  // namespace

void Localizer::installTranslators() {
    installTranslators(UserDefaults::firstPreferredLanguage());
}

void Localizer::installTranslators(const QString& language) {
    for (const QPointer<QTranslator>& translator : installed()) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed().clear();
    installTables("en");
    installedLanguage() = "en";
    // Only bare codes name tables; anything else would widen the file pattern.
    const bool bare =
        !language.isEmpty() &&
        std::all_of(language.begin(), language.end(), [](QChar c) { return c >= 'a' && c <= 'z'; });
    // "pt_BR" or an empty code is not bare and leaves English alone. A bare code without a
    // loadable table does the same, so language() names only a language with at least one table
    // installed.
    if (bare && language != "en" && installTables(language) > 0) {
        installedLanguage() = language;
    }
}

QString Localizer::language() {
    return installedLanguage();
}
