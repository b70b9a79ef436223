#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The platform's user defaults: a few values outside the database, kept by QSettings.
// Only "country_code" and "AppleLanguages" are read by the program.
class UserDefaults {
public:
    static bool contains(const QString& key);
    static QVariant value(const QString& key);
    static void setValue(const QString& key, const QVariant& value);
    static void remove(const QString& key);

    // "country_code": a null string when absent.
    static QString countryCode();
    static void setCountryCode(const QString& code);

    // "AppleLanguages": the user's preferred languages as bare codes ("it", "en"), most
    // preferred first. When the key is not set, the desktop's languages answer.
    static QStringList preferredLanguages();
    static QString firstPreferredLanguage();
};
