/*
 * Turns touches into taps and swipes on rows, and runs selection, editing and scrolling to a row.
 * A touch point is mapped from the viewport to the content and looked up in m_rects, which gives
 * the row's path. m_rects knows rows that have no cell in m_cells, so the methods look a cell up
 * and carry on without one. The selected and the swiped row are kept as paths, which is why they
 * do not depend on a cell being there.
 */
#include "platform/ui/TableView.h"

#include <QScrollBar>

namespace {
// Farther than this, counted as sideways plus up or down, a touch is a drag and no longer a tap.
constexpr int kTapSlop = 5;
// A drag counts as a swipe across a row when it goes this far sideways and stays within it.
constexpr int kSwipeLength = 30;
constexpr int kSwipeDrift = 15;
}  // namespace

TableView::TableView(Style style, QWidget* parent) : ScrollView(parent), m_style(style) {
    viewport()->setAutoFillBackground(true);
    QPalette colours = viewport()->palette();
    colours.setColor(QPalette::Window, style == StyleGrouped ? QColor(197, 204, 212) : Qt::white);
    viewport()->setPalette(colours);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this]() { updateVisibleCells(); });
}

TableView::~TableView() = default;

// Set twice on purpose: row questions here go to m_delegate, and the base class gets the same
// object for its own part.
void TableView::setDelegate(TableViewDelegate* delegate) {
    m_delegate = delegate;
    ScrollView::setDelegate(delegate);
}

int TableView::numberOfRowsInSection(int section) const {
    return section >= 0 && section < m_rowCounts.size() ? m_rowCounts.at(section) : 0;
}

TableViewCell* TableView::dequeueReusableCellWithIdentifier(const QString& identifier) {
    if (identifier.isEmpty()) {
        return nullptr;
    }
    auto found = m_reusable.find(identifier);
    if (found == m_reusable.end()) {
        return nullptr;
    }
    TableViewCell* cell = found.value();
    // Out of the pool before it is handed over, so the same cell cannot be given to two rows. A
    // null result from this method tells the caller to make a cell.
    m_reusable.erase(found);
    cell->prepareForReuse();
    return cell;
}

TableViewCell* TableView::cellForRowAtIndexPath(const IndexPath& path) const {
    return m_cells.value(path);
}

QList<IndexPath> TableView::indexPathsForVisibleRows() const {
    const QRect shown(contentOffset().toPoint(), viewport()->size());
    QList<IndexPath> paths;
    // Goes by section and row because m_rects is a hash without order; the paths come out sorted.
    for (int s = 0; s < m_sections.size(); ++s) {
        for (int r = 0; r < m_rowCounts.at(s); ++r) {
            if (m_rects.value({s, r}).intersects(shown)) {
                paths << IndexPath{s, r};
            }
        }
    }
    return paths;
}

QRect TableView::rectForRowAtIndexPath(const IndexPath& path) const {
    return m_rects.value(path);
}

// Looks through the rows one by one; a point outside all of them, as on a section header, gives no
// path.
std::optional<IndexPath> TableView::indexPathForRowAtPoint(const QPoint& contentPoint) const {
    for (auto it = m_rects.constBegin(); it != m_rects.constEnd(); ++it) {
        if (it.value().contains(contentPoint)) {
            return it.key();
        }
    }
    return std::nullopt;
}

void TableView::selectRowAtIndexPath(const IndexPath& path, bool animated,
                                     ScrollPosition position) {
    // The old selection goes first, so a path the table does not know leaves nothing selected. A
    // row without a cell can still be selected: m_selected alone records it.
    if (m_selected) {
        deselectRowAtIndexPath(*m_selected, false);
    }
    if (!m_rects.contains(path)) {
        return;
    }
    m_selected = path;
    if (TableViewCell* cell = m_cells.value(path)) {
        cell->setSelected(true);
    }
    if (position != ScrollPositionNone) {
        scrollToRowAtIndexPath(path, position, animated);
    }
}

void TableView::deselectRowAtIndexPath(const IndexPath& path, bool) {
    if (TableViewCell* cell = m_cells.value(path)) {
        cell->setSelected(false);
    }
    // Another row's selection is left as it is.
    if (m_selected == path) {
        m_selected.reset();
    }
}

// Without a data source no row can be deleted; without a delegate the data source's yes is enough.
bool TableView::canDeleteRow(const IndexPath& path) {
    TableViewDataSource* source = m_dataSource.get();
    TableViewDelegate* delegate = m_delegate.get();
    return source != nullptr && source->canEditRowAtIndexPath(this, path) &&
           (delegate == nullptr ||
            delegate->editingStyleForRowAtIndexPath(this, path) == TableViewCellEditingStyleDelete);
}

bool TableView::hideSwipedDelete() {
    if (!m_swiped) {
        return false;
    }
    if (TableViewCell* cell = m_cells.value(*m_swiped)) {
        cell->setShowingDeleteConfirmation(false);
    }
    // Cleared even when the row has no cell to change, and the result is still true.
    m_swiped.reset();
    return true;
}

bool TableView::swipeRowAtIndexPath(const IndexPath& path) {
    // Compared before hideSwipedDelete clears m_swiped. Done after it, a second swipe on the same
    // row would open the button again instead of closing it.
    const bool again = m_swiped == path;
    hideSwipedDelete();
    TableViewCell* cell = m_cells.value(path);
    if (again || m_editing || cell == nullptr || !canDeleteRow(path)) {
        return false;
    }
    cell->setShowingDeleteConfirmation(true);
    m_swiped = path;
    return true;
}

void TableView::setEditing(bool editing, bool) {
    // The swipe's button and editing mode exclude each other: it goes here, and
    // swipeRowAtIndexPath refuses while m_editing is set.
    hideSwipedDelete();
    m_editing = editing;
    TableViewDataSource* source = m_dataSource.get();
    TableViewDelegate* delegate = m_delegate.get();
    for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it) {
        const bool editable =
            editing && source != nullptr && source->canEditRowAtIndexPath(this, it.key()) &&
            (delegate == nullptr || delegate->editingStyleForRowAtIndexPath(this, it.key()) ==
                                        TableViewCellEditingStyleDelete);
        // Decided per cell, so a row that cannot be deleted gets no control while the table is in
        // editing mode. When editing ends, nobody is asked and all cells get false.
        it.value()->setEditing(editable);
    }
}

void TableView::confirmDelete(TableViewCell* cell) {
    // Searches the hash backwards from cell to path; a cell that shows no row gives section -1 and
    // is ignored.
    const IndexPath path = m_cells.key(cell, IndexPath{-1, -1});
    if (path.section < 0) {
        return;
    }
    if (TableViewDataSource* source = m_dataSource.get()) {
        // The table removes no row itself at this point; the data source is told and acts on its
        // data.
        source->commitEditingStyle(this, TableViewCellEditingStyleDelete, path);
    }
}

// Neither the paths nor the animation are used: the whole table is reloaded, whichever rows are
// named.
void TableView::deleteRowsAtIndexPaths(const QList<IndexPath>&, int) {
    reloadData();
}

void TableView::insertRowsAtIndexPaths(const QList<IndexPath>&, int) {
    reloadData();
}

void TableView::scrollToRowAtIndexPath(const IndexPath& path, ScrollPosition position,
                                       bool animated) {
    const QRect rect = m_rects.value(path);
    // An unknown path gives a default rectangle, which is null, and nothing scrolls.
    if (rect.isNull()) {
        return;
    }
    const int shown = viewport()->height();
    switch (position) {
        case ScrollPositionTop:
            setContentOffset(QPointF(0, rect.top()), animated);
            break;
        case ScrollPositionMiddle:
            setContentOffset(QPointF(0, rect.center().y() - shown / 2), animated);
            break;
        case ScrollPositionBottom:
            // QRect::bottom() is the last pixel inside, hence the 1. A row at 440 that is 44 high
            // has its bottom at 483, so with 367 shown the offset is 117.
            setContentOffset(QPointF(0, rect.bottom() + 1 - shown), animated);
            break;
        case ScrollPositionNone:
            scrollRectToVisible(rect, animated);
            break;
    }
}

void TableView::setTableHeaderView(QWidget* view) {
    // The table disposes of a header it replaces. deleteLater waits for the event loop, so the old
    // view may itself be the one asking for the change. Setting the same view again keeps it and
    // only lays out anew.
    if (m_headerView != nullptr && m_headerView != view) {
        m_headerView->deleteLater();
    }
    m_headerView = view;
    if (view != nullptr) {
        addSubview(view);
    }
    layoutRows();
}

void TableView::setTableFooterView(QWidget* view) {
    if (m_footerView != nullptr && m_footerView != view) {
        m_footerView->deleteLater();
    }
    m_footerView = view;
    if (view != nullptr) {
        addSubview(view);
    }
    layoutRows();
}

void TableView::tapRowAtIndexPath(const IndexPath& path) {
    // A tap while a swiped row shows its button only takes the button away.
    if (hideSwipedDelete()) {
        return;
    }
    if (!m_allowsSelection || m_editing || !m_rects.contains(path)) {
        return;
    }
    TableViewDelegate* delegate = m_delegate.get();
    if (delegate != nullptr && !delegate->willSelectRowAtIndexPath(this, path)) {
        return;
    }
    // Selected before the delegate hears of it, so didSelectRowAtIndexPath can read the selection
    // or take it back.
    selectRowAtIndexPath(path, false, ScrollPositionNone);
    // Fetched again, since the delegate may have been changed or cleared during
    // willSelectRowAtIndexPath.
    if (TableViewDelegate* told = m_delegate.get()) {
        told->didSelectRowAtIndexPath(this, path);
    }
}

void TableView::touchesBegan(const QPoint& point) {
    ScrollView::touchesBegan(point);
    m_touchStart = point;
    m_touchStartInWindow = mapTo(window(), point);
    m_dragged = false;
}

void TableView::touchesMoved(const QPoint& point) {
    ScrollView::touchesMoved(point);
    // Measured on the window too: a table that does not scroll moves with the view it drags.
    if ((point - m_touchStart).manhattanLength() > kTapSlop ||
        (mapTo(window(), point) - m_touchStartInWindow).manhattanLength() > kTapSlop) {
        // Stays set until the next touch begins, so moving back to the start does not make a tap
        // of it.
        m_dragged = true;
    }
}

void TableView::touchesEnded(const QPoint& point) {
    ScrollView::touchesEnded(point);
    if (m_dragged) {
        const QPoint moved = point - m_touchStart;
        // 40 sideways and 10 down is a swipe; 40 and 20 is not. Either direction counts.
        if (qAbs(moved.x()) >= kSwipeLength && qAbs(moved.y()) <= kSwipeDrift) {
            // The row where the touch began is the one swiped, even if the finger ends over
            // another.
            const QPoint start = contentArea()->mapFrom(viewport(), m_touchStart);
            if (const std::optional<IndexPath> path = indexPathForRowAtPoint(start)) {
                swipeRowAtIndexPath(*path);
            }
        }
        return;
    }
    const QPoint inContent = contentArea()->mapFrom(viewport(), point);
    if (const std::optional<IndexPath> path = indexPathForRowAtPoint(inContent)) {
        tapRowAtIndexPath(*path);
    }
}

void TableView::resizeEvent(QResizeEvent* event) {
    ScrollView::resizeEvent(event);
    // The rows were laid out for the old size.
    layoutRows();
}
