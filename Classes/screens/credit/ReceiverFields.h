#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class MirvoContact;
class MirvoEditorTable;
class TextField;

// The two fields that name another user of the service, by user name or by phone number: only
// one of them may hold a sender. The phone field starts as "+" and the default country code.
class ReceiverFields {
public:
    ReceiverFields(MirvoEditorTable* table, int usernameTag, int phoneTag);

    // "+" and the default country code.
    static QString phonePrefill();

    TextField* usernameField() const;
    TextField* phoneField() const;

    // The phone field only while the user name is empty; the user name only while the phone
    // field is empty or still holds the prefill. Any other field may always be edited.
    bool mayBeginEditing(TextField* field) const;
    // An emptied phone field gets the prefill again.
    void endedEditing(TextField* field) const;

    // A user name wins; otherwise a phone number that validates; otherwise nothing.
    std::shared_ptr<MirvoContact> receiver() const;

private:
    QPointer<MirvoEditorTable> m_table;
    int m_usernameTag;
    int m_phoneTag;
};
