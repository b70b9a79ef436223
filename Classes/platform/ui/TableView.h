#pragma once

#include <QHash>
#include <QList>
#include <QPointer>

#include <optional>

#include "platform/DelegateRef.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

// A table as the handset has it, plain or grouped: sections with headers and footers, rows of
// given heights, cells asked of the data source and reused by identifier, selection by a tap,
// and an editing mode with a delete control per row. All rows are laid out at each reload, but
// only the rows on screen have a cell: scrolling asks for the rows coming in, and a cell
// leaving the screen is kept for the next dequeue of its identifier (one without an
// identifier is deleted).
class TableView : public ScrollView {
    Q_OBJECT
public:
    enum Style { StylePlain, StyleGrouped };
    enum ScrollPosition {
        ScrollPositionNone,
        ScrollPositionTop,
        ScrollPositionMiddle,
        ScrollPositionBottom
    };

    explicit TableView(Style style = StylePlain, QWidget* parent = nullptr);
    ~TableView() override;

    Style style() const { return m_style; }
    void setDataSource(TableViewDataSource* dataSource) { m_dataSource = dataSource; }
    TableViewDataSource* dataSource() const { return m_dataSource.get(); }
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* delegate() const { return m_delegate.get(); }

    void reloadData();
    TableViewCell* dequeueReusableCellWithIdentifier(const QString& identifier);
    // The cell on show for the row; null for a row off the screen.
    TableViewCell* cellForRowAtIndexPath(const IndexPath& path) const;
    QList<IndexPath> indexPathsForVisibleRows() const;
    int numberOfSections() const { return int(m_rowCounts.size()); }
    int numberOfRowsInSection(int section) const;
    QRect rectForRowAtIndexPath(const IndexPath& path) const;
    std::optional<IndexPath> indexPathForRowAtPoint(const QPoint& contentPoint) const;

    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height) { m_rowHeight = height; }
    bool allowsSelection() const { return m_allowsSelection; }
    void setAllowsSelection(bool allows) { m_allowsSelection = allows; }

    void selectRowAtIndexPath(const IndexPath& path, bool animated, ScrollPosition position);
    void deselectRowAtIndexPath(const IndexPath& path, bool animated);
    std::optional<IndexPath> indexPathForSelectedRow() const { return m_selected; }

    bool isEditing() const { return m_editing; }
    void setEditing(bool editing, bool animated = false);
    // The data source has changed already; the table shows it again.
    void deleteRowsAtIndexPaths(const QList<IndexPath>& paths, int animation = 0);
    void insertRowsAtIndexPaths(const QList<IndexPath>& paths, int animation = 0);
    void scrollToRowAtIndexPath(const IndexPath& path, ScrollPosition position, bool animated);

    void setTableHeaderView(QWidget* view);
    void setTableFooterView(QWidget* view);
    QWidget* tableFooterView() const { return m_footerView; }

    // What a tap on the row does.
    void tapRowAtIndexPath(const IndexPath& path);
    // What a swipe across the row does: outside editing mode, a row that the data source lets
    // be edited shows its "Delete" button (true), and any other row's button goes.
    bool swipeRowAtIndexPath(const IndexPath& path);

    void touchesBegan(const QPoint& point) override;
    void touchesMoved(const QPoint& point) override;
    void touchesEnded(const QPoint& point) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Section {
        QPointer<QWidget> header;
        QPointer<QWidget> footer;
        QPointer<QWidget> background;
        qreal headerHeight = 0;
        qreal footerHeight = 0;
        QList<qreal> rowHeights;
    };

    // Hands every shown cell back for reuse, still on show; returns them.
    QList<QPointer<TableViewCell>> clearShown();
    // Hides those of the cells that are not shown again.
    void hideUnused(const QList<QPointer<TableViewCell>>& cells);
    void layoutRows();
    // Cells for the rows on screen, the others handed back.
    void updateVisibleCells();
    void showCell(const IndexPath& path, const QRect& frame);
    TableViewCell* makeCell(const IndexPath& path);
    void recycle(TableViewCell* cell, bool hide = true);
    QWidget* makeTitleView(const QString& title, bool header);
    void confirmDelete(TableViewCell* cell);
    bool canDeleteRow(const IndexPath& path);
    // Hides a "Delete" button shown by a swipe; true when one was shown.
    bool hideSwipedDelete();

    Style m_style;
    DelegateRef<TableViewDataSource> m_dataSource;
    DelegateRef<TableViewDelegate> m_delegate;
    QList<int> m_rowCounts;
    QList<Section> m_sections;
    QHash<IndexPath, TableViewCell*> m_cells;
    QHash<IndexPath, QRect> m_rects;
    QMultiHash<QString, TableViewCell*> m_reusable;
    std::optional<IndexPath> m_selected;
    QPointer<QWidget> m_headerView;
    QPointer<QWidget> m_footerView;
    qreal m_rowHeight = 44;
    bool m_allowsSelection = true;
    bool m_editing = false;
    QPoint m_touchStart;
    QPoint m_touchStartInWindow;
    bool m_dragged = false;
    std::optional<IndexPath> m_swiped;
};
