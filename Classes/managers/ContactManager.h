#pragma once

#include <QList>
#include <QString>

#include <memory>

#include "managers/AddressBookAnalysisDelegate.h"
#include "model/MirvoContact.h"
#include "platform/DelegateRef.h"
#include "service/ResponseDelegate.h"

// What is known of contacts beyond one message: address-book names (with a name cache in the
// database), the send history, the contacts of each stored message, which numbers belong to
// users of the service, and the service's sender number in the address book. An instance is
// only the answering object of one address-book analysis.
class ContactManager : public ResponseDelegate {
public:
    static constexpr int kHistoryLimit = 5;
    static constexpr char kSenderNameItalian[] = "Mirvo nuovo SMS";
    static constexpr char kSenderNameEnglish[] = "New Mirvo SMS";

    // While one lives, the look-ups go through an index of the address book's numbers, so
    // that a run of them (one inbox reply, the conversation list) does not scan the book once
    // per number. The index is kept for the next batch while the book's revision, the default
    // country code and the special numbers stay as they were; each batch asks the book its
    // revision once. Nothing else runs meanwhile, so the book cannot change underneath.
    class LookupBatch {
    public:
        LookupBatch();
        ~LookupBatch();
        LookupBatch(const LookupBatch&) = delete;
        LookupBatch& operator=(const LookupBatch&) = delete;
    };

    // The address-book name of a formatted number (cached once found); a null text when no
    // person holds it.
    static QString contactNameInAddressBookWithNumber(const QString& number);
    // The record id of the first person holding the formatted number, -1 when none.
    static int contactIDInAddressBookWithNumber(const QString& number);
    static MirvoContactPtr searchContactInCacheWithNumber(const QString& number);
    static void writeContactIntoCache(const ContactPtr& contact);
    static void clearContactCache();
    // Forgets the cache rows the open batch has read or written (after a rollback).
    static void forgetBatchedCacheRows();
    // Forgets the kept address-book index: the next batch reads the book again.
    static void forgetAddressBookIndex();

    // The numbers known to belong to users of the service, with their address-book names,
    // sorted by last then first name.
    static QList<MirvoContactPtr> mirvoContactList();
    static QList<MirvoContactPtr> mostRecentContacts();
    static QList<MirvoContactPtr> mostUsedContacts();

    // Each contact gets a missing number and name filled in (in the object itself) before it
    // is stored. saveContactList gives false when a statement failed.
    static bool saveContactListInHistory(const QList<ContactPtr>& contacts);
    static bool saveContactList(const QList<ContactPtr>& contacts, int messageId);

    // Puts the contact's number on the service's person of the address book, making the
    // person when there is none. False when the address book refused a step.
    static bool saveContactInAddressBook(const ContactPtr& contact);

    // Sends every valid number of the address book to the service (action n); the delegate
    // gets the outcome.
    static void analyzeAddressBook(AddressBookAnalysisDelegate* delegate);

    void requestSuccess(const Response& response) override;
    void requestError() override;
    void requestWithheld() override;

    const QList<MirvoContactPtr>& contactList() const { return m_contactList; }
    void setContactList(const QList<MirvoContactPtr>& contacts) { m_contactList = contacts; }
    AddressBookAnalysisDelegate* responseDelegate() const { return m_responseDelegate.get(); }
    void setResponseDelegate(AddressBookAnalysisDelegate* delegate) {
        m_responseDelegate = delegate;
    }

    // Number and name completed as the history and the message contacts store them.
    static void completeContact(ContactLike& contact);

private:
    static QList<MirvoContactPtr> historyContacts(const QString& statement);

    QList<MirvoContactPtr> m_contactList;
    DelegateRef<AddressBookAnalysisDelegate> m_responseDelegate;
};
