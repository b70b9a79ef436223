/*
 * Keeps a user name field and a phone field from being filled together, and turns the filled one
 * into a contact. The fields are looked up by tag at each call instead of being stored, so a
 * missing row or a destroyed table gives null, which the methods accept.
 */
#include "screens/credit/ReceiverFields.h"

#include "model/MirvoContact.h"
#include "platform/ui/TextField.h"
#include "screens/blocks/editor/MirvoEditorTable.h"

ReceiverFields::ReceiverFields(MirvoEditorTable* table, int usernameTag, int phoneTag)
    : m_table(table), m_usernameTag(usernameTag), m_phoneTag(phoneTag) {}

QString ReceiverFields::phonePrefill() {
    return QStringLiteral("+") + ContactLike::defaultCountryCode();
}

TextField* ReceiverFields::usernameField() const {
    return m_table ? m_table->textFieldWithTag(m_usernameTag) : nullptr;
}

TextField* ReceiverFields::phoneField() const {
    return m_table ? m_table->textFieldWithTag(m_phoneTag) : nullptr;
}

bool ReceiverFields::mayBeginEditing(TextField* field) const {
    if (field == nullptr) {
        return true;
    }
    if (field == phoneField()) {
        TextField* name = usernameField();
        return name == nullptr || name->text().isEmpty();
    }
    if (field == usernameField()) {
        TextField* phone = phoneField();
        // The prefill counts as empty: with a default country code of 49, "+49" leaves the user
        // name open for editing, while "+491" blocks it.
        return phone == nullptr || phone->text().isEmpty() || phone->text() == phonePrefill();
    }
    return true;
}

void ReceiverFields::endedEditing(TextField* field) const {
    if (field != nullptr && field == phoneField() && field->text().isEmpty()) {
        field->setText(phonePrefill());
    }
}

std::shared_ptr<MirvoContact> ReceiverFields::receiver() const {
    const QString name = usernameField() ? usernameField()->text() : QString();
    const QString phone = phoneField() ? phoneField()->text() : QString();
    auto contact = MirvoContact::create();
    // Tested first because the phone field usually holds at least the prefill and so says little
    // about what was typed.
    if (!name.isEmpty()) {
        contact->setScreenName(name);
        return contact;
    }
    if (phone.isEmpty()) {
        return nullptr;
    }
    contact->setPhoneNumber(phone);
    // A field left at the prefill gets this far too, so the validation alone decides whether it
    // names a receiver.
    return contact->hasValidPhoneNumber() ? contact : nullptr;
}
