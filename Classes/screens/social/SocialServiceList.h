/*
 * Declares a table screen that is its own data source and delegate: the table asks it for cells
 * and reports selections to it, and both are answered from one list of shared network pointers.
 */
#pragma once

#include <QList>

#include "model/SocialService.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

class TableView;

// The networks that need a login, each opening its editor.
class SocialServiceList : public ViewController,
                          public TableViewDataSource,
                          public TableViewDelegate {
    Q_OBJECT
public:
    // Leaves room for SocialServiceCell's name label, which runs from 5 to 45.
    static constexpr int kRowHeight = 50;

    explicit SocialServiceList(const QString& nibName = QStringLiteral("SocialServiceList"),
                               QObject* parent = nullptr);

    // Without one given, the networks that need a login.
    const QList<SocialServicePtr>& serviceList();
    // Replaces the rows, even by none, and keeps the default list from being fetched afterwards.
    void setServiceList(const QList<SocialServicePtr>& services);
    TableView* tableView();

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    bool canEditRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    void didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;

private:
    // Not filled until m_listGiven is true, so read it through serviceList().
    QList<SocialServicePtr> m_serviceList;
    // True after setServiceList or after the first default fetch, whichever comes first.
    bool m_listGiven = false;
};
