// The address-book analysis (action n) of ContactManager: the request and its reply.
#include "managers/ContactManager.h"
#include "managers/UserRequest.h"

#include "model/TextValue.h"
#include "model/User.h"
#include "platform/Log.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "service/ResponseCode.h"
#include "storage/SQLite.h"

// Sends the book's valid numbers and keeps their contacts in the order sent, because
// requestSuccess matches the reply to them by position. With no book the request still goes out,
// without any number.
void ContactManager::analyzeAddressBook(AddressBookAnalysisDelegate* delegate) {
    auto request = UserRequest::create(RequestAction::AddressBookAnalysis);

    QList<MirvoContactPtr> contacts;
    const std::shared_ptr<AddressBook> book = AddressBook::open();
    int k = 0;
    for (const AddressBook::Person& person :
         book ? book->allPeople() : QList<AddressBook::Person>()) {
        for (const AddressBook::Phone& phone : person.phones) {
            // Every value counts, valid or not, so the indices sent have gaps.
            const int index = k++;
            QString number = phone.value;
            number.remove(QLatin1Char(' '));
            auto contact = MirvoContact::create(number);
            contact->setRecordID(person.recordId);
            if (!contact->hasValidPhoneNumber()) {
                continue;
            }
            contact->setScreenName(AddressBook::fullName(person));
            // The place in this list is not the index sent. If the second of three values is
            // invalid, the fields go out as n[0] and n[2], but the contacts sit at 0 and 1, and
            // the reply's second flag is applied to the one sent as n[2].
            contacts.append(contact);
            request->addField(
                Field(QString("n[%1][p]").arg(index), contact->formattedPhoneNumber()));
            if (!person.firstName.isEmpty()) {
                request->addField(Field(QString("n[%1][n]").arg(index), person.firstName));
            }
            if (!person.lastName.isEmpty()) {
                request->addField(Field(QString("n[%1][s]").arg(index), person.lastName));
            }
        }
    }

    auto answer = std::make_shared<ContactManager>();
    answer->setContactList(contacts);
    answer->setResponseDelegate(delegate);
    request->setResponseDelegate(answer);
    RequestManager::sendRequest(request);
}

void ContactManager::requestSuccess(const Response& response) {
    const int code = response.intCode();
    // Any other code is passed on as an error and leaves the stored rows untouched.
    if (code != ResponseCodes::OkGeneric) {
        if (AddressBookAnalysisDelegate* delegate = m_responseDelegate.get()) {
            delegate->abAnalysisError(code);
        }
        return;
    }
    const QList<Field> flags = response.allFieldsForKey("s_");
    const QList<Field> operators = response.allFieldsForKey("o_");
    int members = 0;
    QString names;
    // Stops with false at the first failed write. The totals gathered up to then stay in members
    // and names, but are reported only when the whole run was stored.
    const auto store = [&] {
        // Numbers past the flags the service sent are left as they are stored.
        const qsizetype answered = qMin(flags.size(), m_contactList.size());
        for (qsizetype i = 0; i < answered; ++i) {
            const MirvoContactPtr& contact = m_contactList.at(i);
            const QString number = contact->formattedPhoneNumber();
            const int flag = intValue(flags.at(i).value());
            // The reply's operator comes first, then the provider already stored, then 1. With
            // three flags and two operators, the third number keeps its stored provider; without
            // that read, the REPLACE below, which rewrites the whole row, would set it back to 1.
            int provider = 1;
            if (i < operators.size()) {
                provider = intValue(operators.at(i).value());
            } else {
                const SQLite::Rows stored = SQLite::read(
                    "SELECT provider_id FROM contact_provider WHERE phone_number = ?1", {number});
                if (!stored.isEmpty()) {
                    provider = intValue(stored.first().value("provider_id"));
                }
            }
            // Adds the flag's value itself, so the total is a head count as long as flags are 0 or
            // 1.
            members += flag;
            if (flag > 0) {
                // The break goes before each name, so a text that is not empty starts with one.
                names += "\n" + contact->screenName();
            }
            if (SQLite::writeQuery("REPLACE INTO contact_provider (phone_number, provider_id, "
                                   "has_mirvo) VALUES (?1, ?2, ?3)",
                                   {number, provider, flag}) < 0) {
                return false;
            }
            // Only a positive record id is linked to the number; mirvoContactList joins these rows
            // by phone number to find the person again.
            if (contact->recordID() > 0 &&
                SQLite::writeQuery("REPLACE INTO contact_abrecords (record_id, phone_number) "
                                   "VALUES (?1, ?2)",
                                   {contact->recordID(), number}) < 0) {
                return false;
            }
        }
        return true;
    };
    // One transaction: the rows of thousands of numbers go in at once.
    const bool stored = SQLite::transaction(store);
    if (!stored) {
        Log::line("Address book analysis not stored: a database write failed");
    }
    if (AddressBookAnalysisDelegate* delegate = m_responseDelegate.get()) {
        // Nothing was kept: reported as the error it is, not as an analysis done.
        if (stored) {
            delegate->addressBookAnalized(members, names);
        } else {
            delegate->abAnalysisError(SQLite::StepError);
        }
    }
}

void ContactManager::requestError() {
    if (AddressBookAnalysisDelegate* delegate = m_responseDelegate.get()) {
        // There is no reply code to pass on here, so the delegate gets 0; unlike AntiSpamManager,
        // no warning is raised.
        delegate->abAnalysisError(0);
    }
}

void ContactManager::requestWithheld() {
    if (AddressBookAnalysisDelegate* delegate = m_responseDelegate.get()) {
        // Uses the same callback as a refused analysis, so only the code tells the delegate that
        // the password was the reason.
        delegate->abAnalysisError(ResponseCodes::PasswordWithheld);
    }
}
