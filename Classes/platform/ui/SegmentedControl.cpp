/*
 * Shows a row of push buttons of which at most one is selected, and draws the selection purely
 * through style sheets. A click on another segment selects it and then emits valueChanged(), while
 * selecting from code changes the look without a signal. Every change of selection restyles all
 * the segments.
 */
#include "platform/ui/SegmentedControl.h"

#include <QPushButton>

namespace {
// Just the outer corners of the row are round: the first of three segments gets 6 on the left and
// 0 on the right, and a single segment gets 6 on both sides.
QString styleFor(bool selected, bool first, bool last) {
    const QString corners = QString(
                                "border-top-left-radius: %1px; border-bottom-left-radius: %1px;"
                                " border-top-right-radius: %2px; border-bottom-right-radius: %2px;")
                                .arg(QString::number(first ? 6 : 0), QString::number(last ? 6 : 0));
    return QString(
               "QPushButton { font-weight: bold; font-size: 13px; border: 1px solid rgb(110, "
               "110, 110); %1 %2 }")
        .arg(corners, selected ? QString("color: white; background: qlineargradient(x1:0, y1:0,"
                                         " x2:0, y2:1, stop:0 rgb(110, 150, 220),"
                                         " stop:1 rgb(40, 90, 200));")
                               : QString("color: rgb(70, 70, 70); background: qlineargradient("
                                         "x1:0, y1:0, x2:0, y2:1, stop:0 white,"
                                         " stop:1 rgb(215, 215, 215));"));
}
}  // namespace

SegmentedControl::SegmentedControl(const QStringList& titles, QWidget* parent) : QWidget(parent) {
    for (int index = 0; index < titles.size(); ++index) {
        auto* segment = new QPushButton(this);
        // A single ampersand in a button's text marks a shortcut key, so it is doubled to be shown
        // as itself.
        segment->setText(QString(titles.at(index)).replace('&', "&&"));
        // A click leaves the focus where it is, so a text field being edited keeps the keyboard
        // up.
        segment->setFocusPolicy(Qt::NoFocus);
        m_segments << segment;
        connect(segment, &QPushButton::clicked, this, [this, index]() {
            if (m_selected == index) {
                return;
            }
            // Selected before the signal goes out, so a listener that asks for the selection gets
            // the new one.
            setSelectedSegmentIndex(index);
            emit valueChanged(index);
        });
    }
    // 90 for each segment, so three give 270 x 30; without titles the width is still 90.
    resize(qMax(1, int(titles.size())) * 90, 30);
    refresh();
}

QPushButton* SegmentedControl::segment(int index) const {
    return index >= 0 && index < m_segments.size() ? m_segments.at(index) : nullptr;
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
    // An index outside the row clears the selection.
    m_selected = index >= 0 && index < m_segments.size() ? index : -1;
    refresh();
}

void SegmentedControl::setTitleForSegmentAtIndex(const QString& title, int index) {
    if (QPushButton* button = segment(index)) {
        button->setText(QString(title).replace('&', "&&"));
    }
}

void SegmentedControl::refresh() {
    for (int index = 0; index < m_segments.size(); ++index) {
        m_segments.at(index)->setStyleSheet(
            styleFor(index == m_selected, index == 0, index == m_segments.size() - 1));
    }
}

void SegmentedControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int count = int(m_segments.size());
    if (count == 0) {
        return;
    }
    const int width = this->width() / count;
    for (int index = 0; index < count; ++index) {
        // The last segment takes what the division leaves over: 320 for three gives 106, 106 and
        // 108, with no gap at the right edge.
        const int right = index == count - 1 ? this->width() : (index + 1) * width;
        m_segments.at(index)->setGeometry(index * width, 0, right - index * width, height());
    }
}
