#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/TableViewDataSource.h"

class QWidget;
class TableView;

// How a table lays out and what its taps do. Heights below 0 mean the table's own.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual qreal heightForRowAtIndexPath(TableView* tableView, const IndexPath& path) {
        return -1;
    }
    // False keeps the row from being selected.
    virtual bool willSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) {
        return true;
    }
    virtual void didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) {}
    virtual void accessoryButtonTappedForRowWithIndexPath(TableView* tableView,
                                                          const IndexPath& path) {}
    // Views are the table's once given.
    virtual QWidget* viewForHeaderInSection(TableView* tableView, int section) { return nullptr; }
    virtual qreal heightForHeaderInSection(TableView* tableView, int section) { return -1; }
    virtual QWidget* viewForFooterInSection(TableView* tableView, int section) { return nullptr; }
    virtual qreal heightForFooterInSection(TableView* tableView, int section) { return -1; }
    virtual TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView* tableView,
                                                                    const IndexPath& path) {
        return TableViewCellEditingStyleDelete;
    }
};
