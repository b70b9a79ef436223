#pragma once

#include <QHash>
#include <QList>

#include "model/SocialService.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

class TableView;

// OK or KO for each network after a post that failed for some of them.
class SocialServiceResults : public ViewController,
                             public TableViewDataSource,
                             public TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kOkCode = 20;

    explicit SocialServiceResults(const QString& nibName = QStringLiteral("SocialServiceResults"),
                                  QObject* parent = nullptr);

    // Without one given, every network.
    const QList<SocialServicePtr>& serviceList();
    void setServiceList(const QList<SocialServicePtr>& services);
    // The network's id in decimal to its reply code as text.
    const QHash<QString, QString>& results() const { return m_results; }
    void setResults(const QHash<QString, QString>& results);
    // The code under the network's id is 20; no entry is a failure.
    bool succeeded(const SocialService& service) const;
    TableView* tableView();

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    bool canEditRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    bool willSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) override;

protected:
    void loadView() override;

private:
    QList<SocialServicePtr> m_serviceList;
    bool m_listGiven = false;
    QHash<QString, QString> m_results;
};
