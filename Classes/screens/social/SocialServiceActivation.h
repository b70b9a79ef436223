#pragma once

#include <QList>

#include "model/SocialService.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

class Switch;
class TableView;

// Every network with its switch. Switching on a network whose login is missing opens its
// editor first; the network is on only once the login is complete.
class SocialServiceActivation : public ViewController,
                                public TableViewDataSource,
                                public TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 50;

    explicit SocialServiceActivation(
        const QString& nibName = QStringLiteral("SocialServiceActivation"),
        QObject* parent = nullptr);

    // Without one given, every network.
    const QList<SocialServicePtr>& serviceList();
    void setServiceList(const QList<SocialServicePtr>& services);
    TableView* tableView();

    // The switch of the row was turned by the user.
    void switchChanged(int row, bool on);

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    bool canEditRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    void didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    void viewWillAppear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;

private:
    void openEditor(const SocialServicePtr& service);

    QList<SocialServicePtr> m_serviceList;
    bool m_listGiven = false;
};
