/*
 * Keeps a telephone number and a name under a mutex and derives the formatted and display forms
 * from them. setPhoneNumber strips an international prefix and records that in m_hasCountryCode;
 * digitsWithCountryCode adds the default code only when that flag is 0. Special numbers bypass
 * these rules and are used as stored. The mutex is not recursive, so the deriving methods work on
 * copies from storedPhoneNumber and screenName instead of holding it.
 */
#include "model/ContactLike.h"

#include "managers/SpecialNumbersManager.h"
#include "model/TextValue.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

QString ContactLike::cut(const QString& text, qsizetype length) {
    if (text.size() <= length) {
        return text;
    }
    qsizetype end = length;
    // With length 50 and a surrogate pair at positions 49 and 50, the cut moves back to 49 and the
    // whole pair is dropped.
    if (end > 0 && text.at(end - 1).isHighSurrogate()) {
        --end;
    }
    return text.left(end);
}

void ContactLike::setPhoneNumber(const QString& number) {
    std::lock_guard<std::mutex> guard(m_lock);
    // The comparison is with the stripped text, so setting the stored form again keeps the flag:
    // after "+39333", a call with "39333" leaves it at 1.
    if (number == m_phoneNumber) {
        return;
    }
    m_hasCountryCode = 0;
    QString stored = number;
    if (stored.startsWith("00")) {
        stored = stored.mid(2);
        m_hasCountryCode = 1;
    } else if (stored.startsWith("+")) {
        stored = stored.mid(1);
        m_hasCountryCode = 1;
    }
    m_phoneNumber = cut(stored, kMaxTextLength);
}

QString ContactLike::storedPhoneNumber() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_phoneNumber;
}

void ContactLike::setScreenName(const QString& name) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_screenName = cut(name, kMaxTextLength);
}

QString ContactLike::screenName() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_screenName;
}

QString ContactLike::digitsWithCountryCode() const {
    const QString stored = storedPhoneNumber();
    QString digits;
    digits.reserve(stored.size() + 3);
    // With the default code 39, "333 1234567" and "+39 333 1234567" both come out as 393331234567.
    if (m_hasCountryCode == 0) {
        digits = defaultCountryCode();
    }
    for (const QChar c : stored) {
        if (c >= u'0' && c <= u'9') {
            digits.append(c);
        }
    }
    return digits;
}

QString ContactLike::formattedPhoneNumber() const {
    return isSpecialNumber() ? storedPhoneNumber() : digitsWithCountryCode();
}

bool ContactLike::hasValidPhoneNumber() const {
    if (isSpecialNumber()) {
        return true;
    }
    // Digits with the signs numbers are written with; anything else (a control character, an
    // escape, a letter) is no phone number, whatever digits it holds.
    const QString stored = storedPhoneNumber();
    // "+" is not among the signs: a leading one was stripped when the number was set, and one
    // further in makes the number invalid.
    for (const QChar c : stored) {
        if ((c < u'0' || c > u'9') && !QStringView(u" -./()").contains(c)) {
            return false;
        }
    }
    const QString formatted = formattedPhoneNumber();
    // The default country code is prefixed without filtering, so a setting that holds other
    // characters is caught here.
    for (const QChar c : formatted) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    if (formatted.size() < 5) {
        return false;
    }
    if (formatted.startsWith("39")) {
        // For 393331234567 the rest is 10 digits long and the prefix looked up is 333.
        const qsizetype rest = formatted.size() - 2;
        return rest >= 9 && rest <= 11 && knowsPrefix(formatted.mid(2, 3));
    }
    return true;
}

QString ContactLike::phoneNumber() const {
    const QString stored = storedPhoneNumber();
    if (!isSpecialNumber() && m_hasCountryCode == 1 && hasValidPhoneNumber()) {
        // Only two characters are compared, so a three-digit default code keeps the "+" form.
        if (stored.left(2) == defaultCountryCode()) {
            // With the default code 39, "+393331234567" shows as 3331234567; with 44 it keeps its
            // "+" form.
            return stored.mid(2);
        }
        return "+" + stored;
    }
    return stored;
}

bool ContactLike::isSpecialNumber() const {
    return SpecialNumbersManager::isSpecialNumber(storedPhoneNumber());
}

void ContactLike::getProviderInfo() {
    const SQLite::Rows rows =
        SQLite::read("SELECT provider_id, has_mirvo FROM contact_provider WHERE phone_number = ?1",
                     {formattedPhoneNumber()});
    // Without a row both fields are set back, so the result for an earlier number does not linger.
    if (rows.isEmpty()) {
        m_hasMirvo = 0;
        m_providerID = 1;
        return;
    }
    m_providerID = intValue(rows.first().value("provider_id"));
    m_hasMirvo = intValue(rows.first().value("has_mirvo"));
}

QString ContactLike::displayString() {
    fillWithABRecordInfo();
    const QString name = screenName();
    return name.isEmpty() ? phoneNumber() : name;
}

bool ContactLike::isEqualToContact(const ContactLike& other) const {
    return &other == this || other.formattedPhoneNumber() == formattedPhoneNumber();
}

QString ContactLike::defaultCountryCode() {
    const QString setting = SettingsManager::readValueForKey(SettingsKeys::DefaultCountryCode);
    if (setting.size() > 3 && setting.startsWith("00")) {
        return setting.mid(2);
    }
    return QString("39");
}

QString ContactLike::contactListString(const QList<std::shared_ptr<ContactLike>>& contacts) {
    QStringList parts;
    for (const auto& contact : contacts) {
        if (!contact) {
            continue;
        }
        // Unlike displayString, this takes the name as it stands and does not ask the address
        // book.
        const QString name = contact->screenName();
        parts.append(name.isEmpty() ? contact->phoneNumber() : name);
    }
    return parts.join("; ");
}
