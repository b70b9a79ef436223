#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <mutex>

// What every contact answers, whichever class made it: a telephone number with an optional
// name. Contacts are known by formattedPhoneNumber(), the digits with the country code in
// front, by which they are compared, stored and sent.
class ContactLike {
public:
    static constexpr int kMaxTextLength = 50;

    virtual ~ContactLike() = default;
    ContactLike(const ContactLike&) = delete;
    ContactLike& operator=(const ContactLike&) = delete;

    // Stores the number less one leading "00" or "+" (which set hasCountryCode), cut to 50.
    // A text equal to the stored one changes nothing.
    void setPhoneNumber(const QString& number);
    // The display form: the national form or "+..." for a valid international number, else
    // the number as stored.
    QString phoneNumber() const;
    // The number as stored, without the display rules.
    QString storedPhoneNumber() const;
    void setScreenName(const QString& name);
    QString screenName() const;

    virtual QString formattedPhoneNumber() const;
    bool hasValidPhoneNumber() const;
    bool isSpecialNumber() const;
    // Provider and membership from the table contact_provider.
    virtual void getProviderInfo();
    // Names from the address book.
    virtual void fillWithABRecordInfo() = 0;
    // The name, else the display number.
    QString displayString();
    // The same object, or the same formatted number.
    bool isEqualToContact(const ContactLike& other) const;

    int recordID() const { return m_recordID; }
    void setRecordID(int recordID) { m_recordID = recordID; }
    int providerID() const { return m_providerID; }
    void setProviderID(int providerID) { m_providerID = providerID; }
    int hasMirvo() const { return m_hasMirvo; }
    void setHasMirvo(int hasMirvo) { m_hasMirvo = hasMirvo; }
    int hasCountryCode() const { return m_hasCountryCode; }
    void setHasCountryCode(int hasCountryCode) { m_hasCountryCode = hasCountryCode; }

    // The setting "default_country_code" less "00" when it is longer than three characters
    // and begins with "00"; "39" otherwise.
    static QString defaultCountryCode();
    // Names (else display numbers) joined by "; ".
    static QString contactListString(const QList<std::shared_ptr<ContactLike>>& contacts);
    // Cuts a text to at most length UTF-16 units without splitting a surrogate pair.
    static QString cut(const QString& text, qsizetype length);

protected:
    ContactLike(int recordID, int providerID) : m_recordID(recordID), m_providerID(providerID) {}

    // Whether a three-digit mobile prefix of country 39 is known to this class.
    virtual bool knowsPrefix(const QString& prefix) const = 0;
    QString digitsWithCountryCode() const;

    mutable std::mutex m_lock;
    QString m_screenName;
    QString m_phoneNumber;
    int m_recordID;
    int m_providerID;
    int m_hasMirvo = 0;
    int m_hasCountryCode = 0;
};

using ContactPtr = std::shared_ptr<ContactLike>;
