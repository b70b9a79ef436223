#pragma once

#include "screens/contacts/PickListController.h"

// The numbers of one person, pushed on the people picker: a tap picks a number, or in switch
// mode each number has a switch that adds or removes it and the list stays open.
class ContactDetails : public PickListController {
    Q_OBJECT
public:
    explicit ContactDetails(const QString& nibName = QStringLiteral("ContactDetails"),
                            QObject* parent = nullptr);

    void setActive(bool active) { m_active = active; }
    bool active() const { return m_active; }
    void setUseSwitches(bool useSwitches) { m_useSwitches = useSwitches; }
    bool useSwitches() const { return m_useSwitches; }
    // Pops itself from the picker, tells the owner and becomes inactive.
    void backToAllContacts() override;

    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    bool m_active = false;
    bool m_useSwitches = false;
};
