#pragma once

#include "model/ContactLike.h"
#include "platform/ui/TableViewCell.h"

class ContactPickList;
class ImageView;
class Label;
class Switch;

// A row of a contact list: the name above the number (or the number above the name), with
// the member and operator icons, or in switch mode an on/off switch. Without switches a tap
// picks the number 0.6 s later.
class UsedContactCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int kPickDelayMs = 600;

    explicit UsedContactCell(const QString& reuseIdentifier = QStringLiteral("Cell"),
                             QWidget* parent = nullptr);

    void setParentList(ContactPickList* list) { m_parentList = list; }
    void setContact(const ContactPtr& contact);
    ContactPtr contact() const { return m_contact; }
    void setChecked(bool checked);
    bool checked() const { return m_checked; }
    void setShowName(bool showName) { m_showName = showName; }
    void setUseSwitches(bool useSwitches) { m_useSwitches = useSwitches; }
    bool useSwitches() const { return m_useSwitches; }

    // A touch ended on the row.
    void touchEnded();
    void contactAction(bool added);
    void selectPhoneNumber();

    Label* nameLbl() const { return m_nameLbl; }
    Label* numberLbl() const { return m_numberLbl; }
    ImageView* mirvoIcon() const { return m_mirvoIcon; }
    ImageView* providerIcon() const { return m_providerIcon; }
    Switch* selectSwitch() const { return m_selectSwitch; }

    void layoutSubviews() override;

private:
    void firstLayout();
    void showTexts();

    ContactPtr m_contact;
    Label* m_nameLbl;
    Label* m_numberLbl;
    ImageView* m_mirvoIcon = nullptr;
    ImageView* m_providerIcon = nullptr;
    Switch* m_selectSwitch = nullptr;
    ContactPickList* m_parentList = nullptr;
    bool m_checked = false;
    bool m_showName = true;
    bool m_useSwitches = false;
    bool m_cellInit = true;
};
