#pragma once

#include <QStringList>

#include "model/ContactLike.h"
#include "platform/AddressBook.h"

// The contact of the managers, the messages and nearly every screen.
class MirvoContact : public ContactLike {
public:
    MirvoContact() : ContactLike(-1, 1) {}

    static std::shared_ptr<MirvoContact> create() { return std::make_shared<MirvoContact>(); }
    static std::shared_ptr<MirvoContact> create(const QString& number,
                                                const QString& screenName = QString());

    // Special numbers and Twitter senders keep their stored text.
    QString formattedPhoneNumber() const override;
    // Skipped when the provider or the membership is already known.
    void getProviderInfo() override;
    // At most once per object.
    void fillWithABRecordInfo() override;

    QString firstName() const;
    void setFirstName(const QString& name);
    QString lastName() const;
    void setLastName(const QString& name);
    bool recordFetched() const { return m_recordFetched; }
    void setRecordFetched(bool fetched) { m_recordFetched = fetched; }

    // The stored number begins with "2288_".
    bool isTwitterContact() const;
    // The special number's service id, -1 when there is none.
    int serviceForSpecialNumber() const;
    // The text contacts sort by: "last first", or the display number when there is no name.
    QString comparingString();
    // -1, 0 or 1, without regard to case.
    int compareToContact(const std::shared_ptr<MirvoContact>& other);

    static bool isValidPrefix(const QString& prefix);
    // From the setting "prefix_list" split at ",", else the built-in prefixes.
    static void initPrefixList();
    static const QStringList& prefixList();
    static std::shared_ptr<AddressBook> getAddressBook();
    static std::shared_ptr<MirvoContact> testContact();
    static QString fullNameFromABRecord(const AddressBook::Person& person);
    static QString firstNameFromABRecord(const AddressBook::Person& person);
    static QString lastNameFromABRecord(const AddressBook::Person& person);
    // The 35 mobile prefixes known from the start.
    static const QStringList& builtInPrefixes();

    // Forgets the prefix list and the address-book handle (tests).
    static void resetClassState();

protected:
    bool knowsPrefix(const QString& prefix) const override { return isValidPrefix(prefix); }

private:
    QString m_firstName;
    QString m_lastName;
    bool m_recordFetched = false;
};

using MirvoContactPtr = std::shared_ptr<MirvoContact>;
