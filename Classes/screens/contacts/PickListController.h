#pragma once

#include <QList>

#include <memory>

#include "model/ContactLike.h"
#include "platform/DelegateRef.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/blocks/StepScheduler.h"
#include "screens/contacts/ContactPickList.h"
#include "screens/contacts/ContactPickerOwner.h"

class TableView;
class UsedContactCell;

// What the two lists of pickable numbers share: a plain table of UsedContactCell rows over a
// list of contacts, the owner that receives the picks, and the delayed pick that a second
// tap cannot run twice.
class PickListController : public ViewController,
                           public ContactPickList,
                           public TableViewDataSource,
                           public TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 50;

    explicit PickListController(const QString& nibName, QObject* parent = nullptr);
    ~PickListController() override;

    void setParentManager(ContactPickerOwner* owner) { m_parentManager = owner; }
    ContactPickerOwner* parentManager() const override { return m_parentManager.get(); }
    const QList<ContactPtr>& cList() const { return m_cList; }
    void setCList(const QList<ContactPtr>& contacts) { m_cList = contacts; }
    TableView* tableView();
    void reloadData();
    // The cell on show for the row, or null.
    UsedContactCell* cellAt(int row);
    // Tests run the delayed picks when they choose.
    void setScheduler(std::unique_ptr<StepScheduler> scheduler);
    bool pickPending() const { return m_pickPending; }

    // ContactPickList
    void addContact(const ContactPtr& contact) override;
    void removeContact(const ContactPtr& contact) override;
    bool schedulePick(int ms, std::function<void()> pick) override;
    bool isLandscape() const override;

    // TableViewDataSource, TableViewDelegate
    int numberOfRowsInSection(TableView* tableView, int section) override;
    bool canEditRowAtIndexPath(TableView* tableView, const IndexPath& path) override {
        return false;
    }
    qreal heightForRowAtIndexPath(TableView* tableView, const IndexPath& path) override {
        return kRowHeight;
    }
    // The row reacts to the touch itself; the table shows no selection.
    void didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) override;

    bool shouldAutorotateToInterfaceOrientation(int orientation) override {
        return orientation != 2;
    }

protected:
    void loadView() override;
    bool containsContact(const ContactPtr& contact);

private:
    QList<ContactPtr> m_cList;
    DelegateRef<ContactPickerOwner> m_parentManager;
    TableView* m_table = nullptr;
    std::unique_ptr<StepScheduler> m_scheduler;
    bool m_pickPending = false;
};
