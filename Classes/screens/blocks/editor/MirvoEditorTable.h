#pragma once

#include <functional>

#include <QList>

#include "platform/DelegateRef.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/blocks/editor/EditorRow.h"
#include "screens/blocks/editor/EditorSelectionDelegate.h"

class MirvoEditorCell;
class Switch;
class TextField;
class TableView;

// A grouped table whose whole content is data: sections of row descriptions, each drawn by a
// reused MirvoEditorCell. Selection and deletion go back to the selection delegate with the
// row's cell tag. The owning screen puts view() where it wants the table.
class MirvoEditorTable : public ViewController,
                         public TableViewDataSource,
                         public TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 40;

    explicit MirvoEditorTable(QObject* parent = nullptr);

    const QList<EditorSection>& sections() const { return m_sections; }
    // Replaces the content; a table already on show shows the new content at once.
    void setSections(const QList<EditorSection>& sections);
    // Shows the content again, for a screen that changed what its rows show.
    void reloadData();
    // Shows the content again with what has been typed into its fields so far (a reload alone
    // would put back the values the rows were given).
    void reloadKeepingTypedValues();

    // False (the default): the table lets the screen's background show through.
    bool standardBG() const { return m_standardBG; }
    void setStandardBG(bool standard);

    // Without a delegate no row can be selected (a text row still takes the focus).
    EditorSelectionDelegate* selectionDelegate() const { return m_selectionDelegate.get(); }
    void setSelectionDelegate(EditorSelectionDelegate* delegate) { m_selectionDelegate = delegate; }

    // The cell tags of the rows that a swipe may delete; empty: none.
    const QList<int>& editableCellList() const { return m_editableCellList; }
    void setEditableCellList(const QList<int>& cellTags) { m_editableCellList = cellTags; }

    TableView* tableView();
    // The cell on show with that cell tag, or null.
    MirvoEditorCell* cellWithTag(int cellTag);
    // Deselects the row whose cell has that tag, as the screens do in cellSelected.
    void deselectCellWithTag(int cellTag, bool animated = true);
    // The text field or switch of a row on show, found by the tag its row gave it; null when
    // no row on show has it.
    TextField* textFieldWithTag(int tag);
    Switch* switchWithTag(int tag);
    // The row at a place, or null when there is none.
    const EditorRow* rowAt(const IndexPath& path) const;

    int numberOfSectionsInTableView(TableView* tableView) override;
    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    bool canEditRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style,
                            const IndexPath& path) override;
    qreal heightForHeaderInSection(TableView* tableView, int section) override;
    QWidget* viewForHeaderInSection(TableView* tableView, int section) override;
    bool willSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    void didSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) override;

protected:
    void loadView() override;

private:
    void applyBackground();

    MirvoEditorCell* shownCellOfRow(const std::function<bool(const EditorRow&)>& matches);

    QList<EditorSection> m_sections;
    bool m_standardBG = false;
    DelegateRef<EditorSelectionDelegate> m_selectionDelegate;
    QList<int> m_editableCellList;
};
