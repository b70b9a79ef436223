#pragma once

#include <QList>
#include <QStringList>

#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/sending/ReportResult.h"
#include "screens/sending/ReportRow.h"

class ContactLike;
class TableView;

// The per-recipient outcome of a send to several recipients, one row per recipient in send
// order. The opener fills it before pushing it and may put its own button in the title bar.
class ReportTableController : public ViewController,
                              public TableViewDataSource,
                              public TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;

    explicit ReportTableController(const QString& nibName = QStringLiteral("SendReport"),
                                   QObject* parent = nullptr);

    const QList<ReportRow>& reportList() const { return m_reportList; }
    void setReportList(const QList<ReportRow>& rows);
    // Appends the contact's row.
    void addContact(ContactLike& contact, int result);

    TableView* tableView();

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    bool canEditRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    bool willSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) override;

protected:
    void loadView() override;

private:
    QList<ReportRow> m_reportList;
    QStringList m_shownNumbers;
};
