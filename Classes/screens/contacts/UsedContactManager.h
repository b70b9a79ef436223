#pragma once

#include "screens/contacts/PickListController.h"

// The picker's list of the five most used (kind 101) or most recent (kind 102) contacts.
class UsedContactManager : public PickListController {
    Q_OBJECT
public:
    static constexpr int kMostUsed = 101;
    static constexpr int kRecent = 102;

    explicit UsedContactManager(QObject* parent = nullptr);

    void setType(int type) { m_type = type; }
    int type() const { return m_type; }
    // Reads the list of its kind from the store; another kind loads nothing.
    void loadData();
    void backToAllContacts() override;

    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;

private:
    int m_type = 0;
};
