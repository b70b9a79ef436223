/*
 * Declares a table screen that is its own data source and delegate, so the rows shown and the row
 * tapped are resolved against the same account list. It offers no editing; changes are made on the
 * page a row opens.
 */
#pragma once

#include <QList>

#include "model/Account.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

class TableView;

// Every account, each row opening the page of its signature.
class AccountSignatureList : public ViewController,
                             public TableViewDataSource,
                             public TableViewDelegate {
    Q_OBJECT
public:
    explicit AccountSignatureList(const QString& nibName = QStringLiteral("AccountSignatureList"),
                                  QObject* parent = nullptr);

    const QList<AccountPtr>& accountList() const { return m_accountList; }
    TableView* tableView();

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    bool canEditRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    void didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;

private:
    // Table row n is entry n here. The list is empty until loadView fills it.
    QList<AccountPtr> m_accountList;
};
