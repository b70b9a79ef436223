// How a table lays out its sections: reloading asks the data source and the delegate for the
// sections and the rows' heights, every row, header and footer gets its place, and only the
// rows on screen get a cell; a cell that leaves the screen goes back for reuse.
#include "platform/ui/TableView.h"

#include <QLabel>

#include <algorithm>

#include "platform/ui/Label.h"
#include "platform/ui/StyledView.h"

namespace {
constexpr qreal kPlainHeaderHeight = 22;
constexpr qreal kGroupedTitleHeight = 36;
// Space above a section in the grouped style, added before its header.
constexpr qreal kGroupedGap = 10;
// Margin at both sides of grouped rows: a table 320 wide has rows 300 wide.
constexpr int kGroupedInset = 10;
}  // namespace

// Takes a cell out of use. A cell with a reuse identifier goes to the pool, and stays visible
// there if hide is false; one without an identifier cannot be asked for again, so it is hidden and
// deleted. The check before the insert keeps a cell from being in the pool twice, where it could
// be handed out for two rows.
void TableView::recycle(TableViewCell* cell, bool hide) {
    if (hide || cell->reuseIdentifier().isEmpty()) {
        cell->hide();
    }
    cell->setSelected(false);
    if (cell->reuseIdentifier().isEmpty()) {
        // Deletion waits for the event loop, because a reload may have been started by a signal of
        // this very cell, whose code is still running.
        cell->deleteLater();
    } else if (!m_reusable.contains(cell->reuseIdentifier(), cell)) {
        m_reusable.insert(cell->reuseIdentifier(), cell);
    }
}

QList<QPointer<TableViewCell>> TableView::clearShown() {
    // Handed back from the last row up: the next dequeues, first row first, give each row the
    // cell it had, so a reload of the same rows does not shuffle them.
    QList<IndexPath> paths = m_cells.keys();
    // Descending by section, then by row: (1,0), (0,2), (0,1), (0,0).
    std::sort(paths.begin(), paths.end(), [](const IndexPath& a, const IndexPath& b) {
        return a.section != b.section ? a.section > b.section : a.row > b.row;
    });
    QList<QPointer<TableViewCell>> kept;
    for (const IndexPath& path : paths) {
        recycle(m_cells.value(path), false);
        // A cell waiting for deletion still exists here. The guarded pointer turns null once it is
        // gone, which hideUnused checks for.
        kept.append(m_cells.value(path));
    }
    m_cells.clear();
    m_rects.clear();
    // Views that came from the delegate are deleted along with the table's own labels, so the
    // delegate has to supply a fresh view at each reload and must not keep using the old one.
    for (const Section& section : std::as_const(m_sections)) {
        for (QWidget* view :
             {section.header.data(), section.footer.data(), section.background.data()}) {
            if (view != nullptr) {
                view->hide();
                view->deleteLater();
            }
        }
    }
    m_sections.clear();
    m_rowCounts.clear();
    return kept;
}

// Second half of the reload: of the cells that clearShown left visible, those the new layout did
// not take up again are hidden now.
void TableView::hideUnused(const QList<QPointer<TableViewCell>>& cells) {
    const QList<TableViewCell*> shown = m_cells.values();
    for (const QPointer<TableViewCell>& cell : cells) {
        if (cell != nullptr && !shown.contains(cell.data())) {
            cell->hide();
        }
    }
}

// In the plain style headers and footers look the same; the header argument makes a difference
// only in the grouped style.
QWidget* TableView::makeTitleView(const QString& title, bool header) {
    auto* label = new Label(title, contentArea());
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (m_style == StylePlain) {
        label->setStyleSheet(
            "color: white; font-weight: bold; font-size: 16px; padding-left: 12px;"
            " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(144, 159, 170),"
            " stop:1 rgb(184, 193, 200));");
    } else {
        label->setWordWrap(true);
        label->setStyleSheet(header ? "color: rgb(76, 86, 108); font-weight: bold;"
                                      " font-size: 16px; padding-left: 20px;"
                                    : "color: rgb(76, 86, 108); font-size: 14px;"
                                      " padding: 0 20px;");
        if (!header) {
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    return label;
}

// Rebuilds the sections from nothing: the old cells go to the pool, counts, titles, views and
// heights are asked for, and layoutRows then places everything and fetches cells for the rows on
// screen. Row heights are asked for all rows up front, since the positions and the content size
// depend on them; cells are not.
void TableView::reloadData() {
    const std::optional<IndexPath> selected = m_selected;
    m_swiped.reset();
    // Cells are hidden only once it is known they are not shown again: a row that stays keeps
    // its cell on screen, and a field in it the keyboard focus.
    const QList<QPointer<TableViewCell>> before = clearShown();
    m_selected.reset();
    TableViewDataSource* source = m_dataSource.get();
    // Without a data source the layout still runs, so the table's own header and footer views are
    // placed and the content size no longer counts the old rows.
    if (source == nullptr) {
        layoutRows();
        hideUnused(before);
        return;
    }
    const int sections = qMax(0, source->numberOfSectionsInTableView(this));
    for (int s = 0; s < sections; ++s) {
        Section section;
        const int rows = qMax(0, source->numberOfRowsInSection(this, s));
        m_rowCounts << rows;
        TableViewDelegate* delegate = m_delegate.get();
        QWidget* header = delegate != nullptr ? delegate->viewForHeaderInSection(this, s) : nullptr;
        const QString headerTitle = source->titleForHeaderInSection(this, s);
        if (header == nullptr && !headerTitle.isEmpty()) {
            header = makeTitleView(headerTitle, true);
        }
        qreal headerHeight = delegate != nullptr ? delegate->heightForHeaderInSection(this, s) : -1;
        // A negative height means the default, which is 0 when there is no view. A height of 0 or
        // more from the delegate is used even without a view and then leaves blank space.
        if (headerHeight < 0) {
            headerHeight = header == nullptr       ? 0
                           : m_style == StylePlain ? kPlainHeaderHeight
                                                   : kGroupedTitleHeight;
        }
        QWidget* footer = delegate != nullptr ? delegate->viewForFooterInSection(this, s) : nullptr;
        const QString footerTitle = source->titleForFooterInSection(this, s);
        if (footer == nullptr && !footerTitle.isEmpty()) {
            footer = makeTitleView(footerTitle, false);
        }
        qreal footerHeight = delegate != nullptr ? delegate->heightForFooterInSection(this, s) : -1;
        if (footerHeight < 0) {
            footerHeight =
                footer == nullptr ? 0 : (m_style == StylePlain ? kPlainHeaderHeight : 30);
        }
        section.header = header;
        section.footer = footer;
        section.headerHeight = headerHeight;
        section.footerHeight = footerHeight;
        // An empty section gets no background, as there are no rows for the white box to hold.
        if (m_style == StyleGrouped && rows > 0) {
            auto* background = new StyledView(contentArea());
            background->setStyles({ViewStyle::roundedRect(10), ViewStyle::solidFill(Qt::white),
                                   ViewStyle::solidBorder(QColor(171, 171, 171), 1)});
            background->setAttribute(Qt::WA_TransparentForMouseEvents);
            section.background = background;
        }
        for (int r = 0; r < rows; ++r) {
            const IndexPath path{s, r};
            qreal height = delegate != nullptr ? delegate->heightForRowAtIndexPath(this, path) : -1;
            section.rowHeights << (height < 0 ? m_rowHeight : height);
        }
        m_sections << section;
    }
    // The selection is kept by position and only if that row still exists: with row 4 selected and
    // 4 rows left, 4 < 4 fails and the selection is dropped.
    if (selected && selected->section < m_rowCounts.size() &&
        selected->row < m_rowCounts.at(selected->section)) {
        m_selected = selected;
    }
    // The layout must come first: it fills m_cells, which hideUnused reads to tell which of the
    // old cells are still shown.
    layoutRows();
    hideUnused(before);
}

// Gets a cell from the data source and brings it into the state the table expects. A cell may
// arrive here again and again for different rows, so whatever depends on the row is set anew.
// Returns null only when there is no data source.
TableViewCell* TableView::makeCell(const IndexPath& path) {
    TableViewDataSource* source = m_dataSource.get();
    if (source == nullptr) {
        return nullptr;
    }
    TableViewDelegate* delegate = m_delegate.get();
    const int rows = numberOfRowsInSection(path.section);
    const int r = path.row;
    TableViewCell* cell = source->cellForRowAtIndexPath(this, path);
    if (cell == nullptr) {
        // The blank cell has no reuse identifier, so recycle deletes it when it leaves the screen.
        cell = new TableViewCell;
    }
    // A data source that keeps its own cells may hand back one that waits for reuse.
    m_reusable.remove(cell->reuseIdentifier(), cell);
    if (cell->parentWidget() != contentArea()) {
        cell->setParent(contentArea());
    }
    // The delete control needs three agreements: the table is in editing mode, the data source
    // allows this row, and the delegate, if there is one, answers with the delete style. A row
    // with the insert style shows no control.
    cell->setEditing(m_editing && source->canEditRowAtIndexPath(this, path) &&
                     (delegate == nullptr || delegate->editingStyleForRowAtIndexPath(this, path) ==
                                                 TableViewCellEditingStyleDelete));
    // In the grouped style the last row has no separator, as the border of the box closes the
    // section there: with 3 rows, row 2 gives 3 < 3 and gets the invalid colour.
    cell->setSeparatorColor(m_style == StylePlain || r + 1 < rows ? QColor(224, 224, 224)
                                                                  : QColor());
    // A reused cell is still connected from its last time here; without this one tap would be
    // reported several times.
    disconnect(cell, &TableViewCell::deleteConfirmed, this, nullptr);
    disconnect(cell, &TableViewCell::accessoryTapped, this, nullptr);
    connect(cell, &TableViewCell::deleteConfirmed, this, [this, cell]() { confirmDelete(cell); });
    connect(cell, &TableViewCell::accessoryTapped, this, [this, cell]() {
        // The row is looked up at the moment of the tap and not captured, because the cell may
        // show another row by then. A cell that is no longer in m_cells gives -1 and is ignored.
        const IndexPath at = m_cells.key(cell, IndexPath{-1, -1});
        if (TableViewDelegate* told = m_delegate.get(); told && at.section >= 0) {
            told->accessoryButtonTappedForRowWithIndexPath(this, at);
        }
    });
    // This has to follow the data source's work on the cell, since setSelected depends on the
    // selection style set there. With nothing selected, m_selected equals no path.
    cell->setSelected(m_selected == path);
    return cell;
}

void TableView::updateVisibleCells() {
    // The table's own size: before it is first shown its viewport has no size yet.
    const QRect shown(contentOffset().toPoint(), size().expandedTo(viewport()->size()));
    // Cells that left the screen are recycled before new rows ask for theirs, so the same pass can
    // use them again. With rows of 44 and an offset of 100, row 1 (44 to 88) goes and row 2 (88 to
    // 132) stays.
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        if (!m_rects.value(it.key()).intersects(shown)) {
            recycle(it.value());
            it = m_cells.erase(it);
        } else {
            ++it;
        }
    }
    const int inset = m_style == StyleGrouped ? kGroupedInset : 0;
    for (int s = 0; s < m_rowCounts.size(); ++s) {
        for (int r = 0; r < m_rowCounts.at(s); ++r) {
            const IndexPath path{s, r};
            const QRect rect = m_rects.value(path);
            if (rect.intersects(shown)) {
                // Grouped cells are one pixel narrower at both sides, so the border of the
                // background stays visible: a row from 10 with width 300 gets a cell from 11 with
                // width 298.
                showCell(path, rect.adjusted(inset > 0 ? 1 : 0, 0, inset > 0 ? -1 : 0, 0));
            }
        }
    }
}

// The data source is asked only when the row has no cell yet; an existing one is just moved, so
// scrolling and relayout keep its contents.
void TableView::showCell(const IndexPath& path, const QRect& frame) {
    TableViewCell* cell = m_cells.value(path);
    if (cell == nullptr) {
        cell = makeCell(path);
        if (cell == nullptr) {
            return;
        }
        m_cells.insert(path, cell);
    }
    cell->setGeometry(frame);
    cell->show();
    cell->raise();
}

// Walks down the table with y as the running position and records a rectangle for each row.
// Grouped, 320 wide, without a table header, with a title of 36 and two rows of 44: the title is
// at 10, the rows at 46 and 90, and the background covers 46 to 134. y stays fractional and is cut
// only for the geometry, so rounding does not add up: rows of 44.5 from 0 start at 0, 44 and 89.
void TableView::layoutRows() {
    const int width = viewport()->width();
    qreal y = 0;
    if (m_headerView != nullptr) {
        m_headerView->setGeometry(0, 0, width, m_headerView->height());
        y += m_headerView->height();
    }
    const int inset = m_style == StyleGrouped ? kGroupedInset : 0;
    for (int s = 0; s < m_sections.size(); ++s) {
        Section& section = m_sections[s];
        if (m_style == StyleGrouped) {
            y += kGroupedGap;
        }
        if (section.header != nullptr) {
            section.header->setGeometry(0, int(y), width, int(section.headerHeight));
            section.header->show();
        }
        y += section.headerHeight;
        const qreal top = y;
        for (int r = 0; r < section.rowHeights.size(); ++r) {
            const IndexPath path{s, r};
            const QRect rect(inset, int(y), width - 2 * inset, int(section.rowHeights.at(r)));
            m_rects.insert(path, rect);
            y += section.rowHeights.at(r);
        }
        if (section.background != nullptr) {
            section.background->setGeometry(inset, int(top), width - 2 * inset, int(y - top));
            section.background->show();
            // Behind its siblings, or the white box would cover the cells that lie within it.
            section.background->lower();
        }
        if (section.footer != nullptr) {
            section.footer->setGeometry(0, int(y) + 4, width, int(section.footerHeight));
            section.footer->show();
        }
        y += section.footerHeight;
    }
    if (m_footerView != nullptr) {
        m_footerView->setGeometry(0, int(y), width, m_footerView->height());
        m_footerView->show();
        y += m_footerView->height();
    }
    setContentSize(QSizeF(width, y));
    // Has to come last, as it picks and places the cells by the rectangles recorded above.
    updateVisibleCells();
}
