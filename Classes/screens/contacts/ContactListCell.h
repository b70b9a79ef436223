#pragma once

#include "model/MirvoContact.h"
#include "platform/ui/TableViewCell.h"

#include "screens/contacts/ContactListActionDelegate.h"

class ImageView;
class Label;

// A row of the contacts tab: the name in bold over the number, the member icon and the
// operator icon.
class ContactListCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 60;

    explicit ContactListCell(const QString& reuseIdentifier = QStringLiteral("Cell"),
                             QWidget* parent = nullptr);

    // Reads the contact's provider and membership from the store and shows it.
    void setContact(const MirvoContactPtr& contact);
    MirvoContactPtr contact() const { return m_contact; }
    void setMirvo(bool mirvo);
    // No operator icon below 1.
    void setProviderCode(int code);
    void setActionDelegate(ContactListActionDelegate* delegate) { m_actionDelegate = delegate; }
    // A selection tells the delegate, and the row shows unselected again.
    void select();

    Label* contactName() const { return m_contactName; }
    Label* phoneNumber() const { return m_phoneNumber; }
    ImageView* mirvoIcon() const { return m_mirvoIcon; }
    ImageView* opIcon() const { return m_opIcon; }

    void layoutSubviews() override;

private:
    Label* m_contactName;
    Label* m_phoneNumber;
    ImageView* m_mirvoIcon;
    ImageView* m_opIcon;
    MirvoContactPtr m_contact;
    ContactListActionDelegate* m_actionDelegate = nullptr;
};
