/*
 * Declares what a table asks of the object that supplies its contents. The row count and the cells
 * must be implemented; the rest has defaults: one section, no titles, editable rows and a commit
 * that does nothing.
 */
#pragma once

#include <QString>

#include "platform/ui/IndexPath.h"

class TableView;
class TableViewCell;

enum TableViewCellEditingStyle {
    TableViewCellEditingStyleNone = 0,
    TableViewCellEditingStyleDelete = 1,
    TableViewCellEditingStyleInsert = 2,
};

// What a table shows: sections, rows and their cells.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSectionsInTableView(TableView* tableView) { return 1; }
    // A negative count is taken as 0 when the table reloads.
    virtual int numberOfRowsInSection(TableView* tableView, int section) = 0;
    // For a null result the table puts in a blank cell.
    virtual TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) = 0;
    virtual QString titleForHeaderInSection(TableView* tableView, int section) { return {}; }
    virtual QString titleForFooterInSection(TableView* tableView, int section) { return {}; }
    virtual bool canEditRowAtIndexPath(TableView* tableView, const IndexPath& path) { return true; }
    // The user confirmed the deletion of a row in editing mode.
    virtual void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style,
                                    const IndexPath& path) {}
};
