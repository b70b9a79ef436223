#pragma once

#include <QList>
#include <QPointer>

#include "model/Account.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

#include "platform/ui/NavigationController.h"
class TableView;

// The operator-site accounts, one row each; a row opens its editor and can be deleted.
class AccountList : public ViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    explicit AccountList(const QString& nibName = QStringLiteral("AccountList"),
                         QObject* parent = nullptr);

    const QList<AccountPtr>& accountList() const { return m_accountList; }
    // The navigation that shows the editors: the given one, else the list's own.
    NavigationController* controller() const;
    void setController(NavigationController* controller) { m_controller = controller; }
    TableView* tableView();

    void reloadList();
    // An editor for a new account; with no operator service known, a warning instead.
    void newAccountEditor();
    void editAccount(const AccountPtr& account);
    void pushEditor(ViewController* editor);

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    bool canEditRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style,
                            const IndexPath& path) override;
    void didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) override;

    void viewWillAppear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;

private:
    QList<AccountPtr> m_accountList;
    QPointer<NavigationController> m_controller;
};
