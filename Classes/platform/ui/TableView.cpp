#include "platform/ui/TableView.h"

#include <QLabel>

#include "platform/ui/StyledView.h"

namespace {
constexpr qreal kPlainHeaderHeight = 22;
constexpr qreal kGroupedTitleHeight = 36;
constexpr qreal kGroupedGap = 10;
constexpr int kGroupedInset = 10;
constexpr int kTapSlop = 5;
}  // namespace

TableView::TableView(Style style, QWidget* parent) : ScrollView(parent), m_style(style) {
    viewport()->setAutoFillBackground(true);
    QPalette colours = viewport()->palette();
    colours.setColor(QPalette::Window, style == StyleGrouped ? QColor(197, 204, 212) : Qt::white);
    viewport()->setPalette(colours);
}

TableView::~TableView() = default;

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
    m_reusable.erase(found);
    cell->prepareForReuse();
    return cell;
}

void TableView::clearShown() {
    for (TableViewCell* cell : std::as_const(m_cells)) {
        cell->hide();
        if (cell->reuseIdentifier().isEmpty()) {
            cell->deleteLater();
        } else {
            m_reusable.insert(cell->reuseIdentifier(), cell);
        }
    }
    m_cells.clear();
    m_rects.clear();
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
}

QWidget* TableView::makeTitleView(const QString& title, bool header) {
    auto* label = new QLabel(contentArea());
    label->setTextFormat(Qt::PlainText);
    label->setText(title);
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

void TableView::reloadData() {
    const std::optional<IndexPath> selected = m_selected;
    clearShown();
    m_selected.reset();
    TableViewDataSource* source = m_dataSource.get();
    if (source == nullptr) {
        layoutRows();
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
            TableViewCell* cell = source->cellForRowAtIndexPath(this, path);
            if (cell == nullptr) {
                cell = new TableViewCell;
            }
            cell->setParent(contentArea());
            cell->setEditing(
                m_editing && source->canEditRowAtIndexPath(this, path) &&
                (delegate == nullptr || delegate->editingStyleForRowAtIndexPath(this, path) ==
                                            TableViewCellEditingStyleDelete));
            cell->setSeparatorColor(m_style == StylePlain || r + 1 < rows ? QColor(224, 224, 224)
                                                                          : QColor());
            disconnect(cell, &TableViewCell::deleteConfirmed, this, nullptr);
            disconnect(cell, &TableViewCell::accessoryTapped, this, nullptr);
            connect(cell, &TableViewCell::deleteConfirmed, this,
                    [this, cell]() { confirmDelete(cell); });
            connect(cell, &TableViewCell::accessoryTapped, this, [this, cell]() {
                const IndexPath at = m_cells.key(cell, IndexPath{-1, -1});
                if (TableViewDelegate* told = m_delegate.get(); told && at.section >= 0) {
                    told->accessoryButtonTappedForRowWithIndexPath(this, at);
                }
            });
            m_cells.insert(path, cell);
        }
        m_sections << section;
    }
    layoutRows();
    if (selected && m_cells.contains(*selected)) {
        selectRowAtIndexPath(*selected, false, ScrollPositionNone);
    }
}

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
            if (TableViewCell* cell = m_cells.value(path)) {
                cell->setGeometry(rect.adjusted(inset > 0 ? 1 : 0, 0, inset > 0 ? -1 : 0, 0));
                cell->show();
                cell->raise();
            }
            y += section.rowHeights.at(r);
        }
        if (section.background != nullptr) {
            section.background->setGeometry(inset, int(top), width - 2 * inset, int(y - top));
            section.background->show();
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
}

TableViewCell* TableView::cellForRowAtIndexPath(const IndexPath& path) const {
    return m_cells.value(path);
}

QList<IndexPath> TableView::indexPathsForVisibleRows() const {
    const QRect shown(contentOffset().toPoint(), viewport()->size());
    QList<IndexPath> paths;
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
    if (m_selected) {
        deselectRowAtIndexPath(*m_selected, false);
    }
    if (TableViewCell* cell = m_cells.value(path)) {
        cell->setSelected(true);
        m_selected = path;
        if (position != ScrollPositionNone) {
            scrollToRowAtIndexPath(path, position, animated);
        }
    }
}

void TableView::deselectRowAtIndexPath(const IndexPath& path, bool) {
    if (TableViewCell* cell = m_cells.value(path)) {
        cell->setSelected(false);
    }
    if (m_selected == path) {
        m_selected.reset();
    }
}

void TableView::setEditing(bool editing, bool) {
    m_editing = editing;
    TableViewDataSource* source = m_dataSource.get();
    TableViewDelegate* delegate = m_delegate.get();
    for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it) {
        const bool editable =
            editing && source != nullptr && source->canEditRowAtIndexPath(this, it.key()) &&
            (delegate == nullptr || delegate->editingStyleForRowAtIndexPath(this, it.key()) ==
                                        TableViewCellEditingStyleDelete);
        it.value()->setEditing(editable);
    }
}

void TableView::confirmDelete(TableViewCell* cell) {
    const IndexPath path = m_cells.key(cell, IndexPath{-1, -1});
    if (path.section < 0) {
        return;
    }
    if (TableViewDataSource* source = m_dataSource.get()) {
        source->commitEditingStyle(this, TableViewCellEditingStyleDelete, path);
    }
}

void TableView::deleteRowsAtIndexPaths(const QList<IndexPath>&, int) {
    reloadData();
}

void TableView::insertRowsAtIndexPaths(const QList<IndexPath>&, int) {
    reloadData();
}

void TableView::scrollToRowAtIndexPath(const IndexPath& path, ScrollPosition position,
                                       bool animated) {
    const QRect rect = m_rects.value(path);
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
            setContentOffset(QPointF(0, rect.bottom() + 1 - shown), animated);
            break;
        case ScrollPositionNone:
            scrollRectToVisible(rect, animated);
            break;
    }
}

void TableView::setTableHeaderView(QWidget* view) {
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
    if (!m_allowsSelection || m_editing || !m_cells.contains(path)) {
        return;
    }
    TableViewDelegate* delegate = m_delegate.get();
    if (delegate != nullptr && !delegate->willSelectRowAtIndexPath(this, path)) {
        return;
    }
    selectRowAtIndexPath(path, false, ScrollPositionNone);
    if (TableViewDelegate* told = m_delegate.get()) {
        told->didSelectRowAtIndexPath(this, path);
    }
}

void TableView::touchesBegan(const QPoint& point) {
    ScrollView::touchesBegan(point);
    m_touchStart = point;
    m_dragged = false;
}

void TableView::touchesMoved(const QPoint& point) {
    ScrollView::touchesMoved(point);
    if ((point - m_touchStart).manhattanLength() > kTapSlop) {
        m_dragged = true;
    }
}

void TableView::touchesEnded(const QPoint& point) {
    ScrollView::touchesEnded(point);
    if (m_dragged) {
        return;
    }
    const QPoint inContent = contentArea()->mapFrom(viewport(), point);
    if (const std::optional<IndexPath> path = indexPathForRowAtPoint(inContent)) {
        tapRowAtIndexPath(*path);
    }
}

void TableView::resizeEvent(QResizeEvent* event) {
    ScrollView::resizeEvent(event);
    layoutRows();
}
