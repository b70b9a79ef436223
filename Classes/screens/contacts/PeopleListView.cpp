/*
 * Lays headers and rows out as one column of items with fixed tops, then finds what to paint or
 * what was tapped by searching those tops. reload builds the items from the index's rows and has
 * to run after the rows change, because items store row numbers. The hidden vertical scroll bar
 * holds the offset, so a content y is the viewport y plus its value. The mouse handlers share the
 * state set at the press to tell a slide on the letter strip, a scrolling drag and a tap apart.
 */
#include "screens/contacts/PeopleListView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "platform/ui/MirvoFonts.h"
#include "screens/contacts/PeopleIndex.h"

PeopleListView::PeopleListView(const PeopleIndex* index, QWidget* parent)
    : QAbstractScrollArea(parent), m_index(index) {
    setFrameShape(QFrame::NoFrame);
    // A tap picks a person; the list never holds the keyboard focus, so the focus does not
    // move on to a text field of the screen below when the list is covered.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(palette);
    reload();
}

const QStringList& PeopleListView::indexLetters() {
    static const QStringList letters = [] {
        QStringList all;
        for (char c = 'A'; c <= 'Z'; ++c) {
            all.append(QString(QChar(c)));
        }
        all.append("#");
        return all;
    }();
    return letters;
}

void PeopleListView::reload() {
    m_items.clear();
    m_rowItem.clear();
    // The selection is a row number and would point at another person once the rows differ.
    m_selected = -1;
    int top = 0;
    QString section;
    const auto& rows = m_index->rows();
    // Leaves room for one header per index letter, A to Z and "#".
    m_items.reserve(rows.size() + 27);
    m_rowItem.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        // A header goes in wherever the section changes. Two A rows and one B row give tops 0
        // (header), 22, 66, 110 (header) and 132, with a content height of 176.
        if (i == 0 || rows[i].section != section) {
            section = rows[i].section;
            m_items.append(Item{top, -1, section});
            top += kHeaderHeight;
        }
        // Taken before the append, so it is the position the row's item is about to get, headers
        // included.
        m_rowItem.append(int(m_items.size()));
        m_items.append(Item{top, i, section});
        top += kRowHeight;
    }
    m_contentHeight = top;
    updateScrollRange();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void PeopleListView::setEmptyText(const QString& text) {
    m_emptyText = text;
    viewport()->update();
}

void PeopleListView::clearSelection() {
    m_selected = -1;
    viewport()->update();
}

void PeopleListView::updateScrollRange() {
    verticalScrollBar()->setPageStep(viewport()->height());
    // The largest offset puts the end of the content at the bottom edge: 1000 of content in a
    // viewport of 376 scrolls to 624 at most. Content that fits does not scroll.
    verticalScrollBar()->setRange(0, std::max(0, m_contentHeight - viewport()->height()));
}

void PeopleListView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

// The tops rise from item to item, which the binary search needs. With tops 0, 22 and 66, a y of
// 30 stops at 66 and steps back to item 1. The result is -1 when there are no items or the point
// is above the first.
int PeopleListView::itemAt(int contentY) const {
    // The last item whose top is at or above the point.
    auto it = std::upper_bound(m_items.begin(), m_items.end(), contentY,
                               [](int y, const Item& item) { return y < item.top; });
    return it == m_items.begin() ? -1 : int(it - m_items.begin()) - 1;
}

QRect PeopleListView::rectForRow(int row) const {
    if (row < 0 || row >= m_rowItem.size()) {
        return {};
    }
    const Item& item = m_items[m_rowItem[row]];
    // Follows the scrolling, so it may lie outside the viewport: a row with top 110 at offset 100
    // has y 10. The index strip is left out of the width.
    return QRect(0, item.top - verticalScrollBar()->value(), viewport()->width() - kIndexWidth,
                 kRowHeight);
}

void PeopleListView::scrollToSection(const QString& letter) {
    const int row = m_index->firstRowOfSection(letter);
    // No group at or after the letter, so the end of the list is the nearest place.
    if (row < 0) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        return;
    }
    // The header above the row.
    const int item = m_rowItem[row];
    // The first row of a group comes right after its header, and stopping at the header's top
    // keeps the letter in view.
    const int top =
        item > 0 && m_items[item - 1].row < 0 ? m_items[item - 1].top : m_items[item].top;
    // The scroll bar limits the value to its range, so a group near the end may stay below the top
    // edge.
    verticalScrollBar()->setValue(top);
}

void PeopleListView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int width = viewport()->width();
    const int height = viewport()->height();
    const int offset = verticalScrollBar()->value();
    painter.fillRect(viewport()->rect(), Qt::white);
    if (m_items.isEmpty()) {
        painter.setPen(QColor(128, 128, 128));
        painter.setFont(MirvoFonts::miniCellFont());
        painter.drawText(QRect(20, 40, width - 40, 60), Qt::AlignHCenter | Qt::TextWordWrap,
                         m_emptyText);
        return;
    }
    const int rowWidth = width - kIndexWidth;
    const QFont plain = MirvoFonts::miniCellFont();
    QFont bold = MirvoFonts::boldCellFont();
    // Starts with the item under the top edge, which may be partly scrolled off, and stops at the
    // first one below the viewport, so the cost does not grow with the book.
    for (int i = std::max(0, itemAt(offset)); i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        const int y = item.top - offset;
        if (y >= height) {
            break;
        }
        if (item.row < 0) {
            painter.fillRect(0, y, width, kHeaderHeight, QColor(150, 163, 175));
            painter.setPen(Qt::white);
            painter.setFont(bold);
            painter.drawText(QRect(10, y, rowWidth - 10, kHeaderHeight), Qt::AlignVCenter,
                             item.section);
            continue;
        }
        const bool selected = item.row == m_selected;
        if (selected) {
            painter.fillRect(0, y, rowWidth, kRowHeight, QColor(4, 116, 225));
        }
        const AddressBook::Person& person = m_index->people()[m_index->rows()[item.row].person];
        painter.setPen(selected ? Qt::white : Qt::black);
        QRect text(10, y, rowWidth - 20, kRowHeight);
        // The last name in bold, as the handset's list shows it; names are drawn as plain text.
        if (!person.firstName.isEmpty() && !person.lastName.isEmpty()) {
            painter.setFont(plain);
            const QString first = person.firstName + " ";
            painter.drawText(text, Qt::AlignVCenter, first);
            // The last name begins where the first ends. The width has to be measured while the
            // plain font is still set, as the bold one would give another.
            text.setLeft(text.left() + painter.fontMetrics().horizontalAdvance(first));
            painter.setFont(bold);
            painter.drawText(
                text, Qt::AlignVCenter,
                painter.fontMetrics().elidedText(person.lastName, Qt::ElideRight, text.width()));
        } else {
            // With one name or none there is nothing to set apart, so the whole shown name is
            // bold.
            painter.setFont(bold);
            painter.drawText(text, Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(PeopleIndex::shownName(person),
                                                              Qt::ElideRight, text.width()));
        }
        painter.setPen(QColor(224, 224, 224));
        painter.drawLine(0, y + kRowHeight - 1, rowWidth, y + kRowHeight - 1);
    }
    // The index strip.
    const QStringList& letters = indexLetters();
    // A fractional step spreads the 27 letters over the full height: 376 gives about 13.9 each,
    // and the font is then held to 11 pixels. A low viewport shrinks the font, though not under 6.
    const qreal step = qreal(height) / letters.size();
    QFont small = MirvoFonts::miniCellFont();
    small.setPixelSize(std::max(6, std::min(11, int(step))));
    small.setBold(true);
    painter.setFont(small);
    painter.setPen(QColor(100, 110, 120));
    for (int i = 0; i < letters.size(); ++i) {
        painter.drawText(QRectF(width - kIndexWidth, i * step, kIndexWidth, step), Qt::AlignCenter,
                         letters[i]);
    }
}

bool PeopleListView::inIndex(const QPoint& point) const {
    // The strip is not painted for an empty list, so it takes no presses then either.
    return point.x() >= viewport()->width() - kIndexWidth && !m_items.isEmpty();
}

void PeopleListView::jumpToIndexAt(const QPoint& point) {
    const QStringList& letters = indexLetters();
    // Divides the height into equal bands, one per letter: y 188 of 376 gives 13.5, cut to 13, the
    // letter N. A slide can leave the viewport above or below, hence the clamp, and the 1 avoids a
    // division by zero at no height.
    const int i = std::clamp(int(point.y() * letters.size() / std::max(1, viewport()->height())), 0,
                             int(letters.size()) - 1);
    scrollToSection(letters[i]);
}

void PeopleListView::mousePressEvent(QMouseEvent* event) {
    m_pressAt = event->position().toPoint();
    // Where the press lands settles the whole gesture: a slide begun on the strip goes on jumping
    // even after it leaves the strip sideways.
    m_pressInIndex = inIndex(m_pressAt);
    m_dragged = false;
    if (m_pressInIndex) {
        jumpToIndexAt(m_pressAt);
    }
    event->accept();
}

void PeopleListView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (m_pressInIndex) {
        jumpToIndexAt(at);
        return;
    }
    // A drag scrolls the list, as a finger does.
    const int dy = at.y() - m_pressAt.y();
    // Up to 6 pixels of vertical movement still count as a tap. Once past that, m_dragged makes
    // even small moves scroll, and m_pressAt follows the pointer so that dy is the distance since
    // the last move. Moving down lowers the offset and so pulls the content down.
    if (m_dragged || std::abs(dy) > 6) {
        m_dragged = true;
        verticalScrollBar()->setValue(verticalScrollBar()->value() - dy);
        m_pressAt = at;
        viewport()->update();
    }
}

void PeopleListView::mouseReleaseEvent(QMouseEvent* event) {
    // The slide or drag has done its work while moving, so letting go picks nobody.
    if (m_pressInIndex || m_dragged) {
        return;
    }
    const int item = itemAt(event->position().toPoint().y() + verticalScrollBar()->value());
    // Headers are items too but stand for no person.
    if (item < 0 || m_items[item].row < 0) {
        return;
    }
    // Set before the signal, so a receiver that calls clearSelection has the last word.
    m_selected = m_items[item].row;
    viewport()->update();
    emit rowTapped(m_selected);
}
