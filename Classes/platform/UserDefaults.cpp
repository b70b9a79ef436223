/*
 * Keeps values in one INI file of the user, opened at the first use and shared by the methods
 * here, and puts two typed settings on top: a country code and a list of languages. Each change is
 * synced to the file at once.
 */
#include "platform/UserDefaults.h"

#include <QLocale>
#include <QSettings>

namespace {
const char* const kCountryCode = "country_code";
const char* const kLanguages = "AppleLanguages";

QSettings& store() {
    static QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Mirvo", "mirvo");
    return settings;
}

QString bareCode(const QString& language) {
    // Cuts at the first hyphen and then at the first underscore: "pt-BR" and "pt_BR" both give
    // "pt".
    QString code = language.section('-', 0, 0).section('_', 0, 0).toLower();
    return code;
}
}  // namespace

bool UserDefaults::contains(const QString& key) {
    return store().contains(key);
}

QVariant UserDefaults::value(const QString& key) {
    return store().value(key);
}

void UserDefaults::setValue(const QString& key, const QVariant& value) {
    store().setValue(key, value);
    store().sync();
}

void UserDefaults::remove(const QString& key) {
    store().remove(key);
    store().sync();
}

QString UserDefaults::countryCode() {
    if (!contains(kCountryCode)) {
        return QString();
    }
    // An empty stored value still counts as present.
    QString code = value(kCountryCode).toString();
    return code.isNull() ? QString("") : code;
}

void UserDefaults::setCountryCode(const QString& code) {
    // A null code is stored as an empty one, so the key is present afterwards.
    setValue(kCountryCode, code.isNull() ? QString("") : code);
}

QStringList UserDefaults::preferredLanguages() {
    QStringList languages;
    if (contains(kLanguages)) {
        languages = value(kLanguages).toStringList();
    } else {
        languages = QLocale::system().uiLanguages();
    }
    QStringList codes;
    for (const QString& language : languages) {
        const QString code = bareCode(language);
        // Order is kept and repeats are dropped: "en-GB", "it-IT", "en-US" give "en", "it".
        if (!code.isEmpty() && !codes.contains(code)) {
            codes.append(code);
        }
    }
    if (codes.isEmpty()) {
        codes.append("en");
    }
    return codes;
}

QString UserDefaults::firstPreferredLanguage() {
    // The list holds at least "en", so first() has an element.
    return preferredLanguages().first();
}
