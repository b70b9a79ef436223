/*
 * Builds a table row out of child widgets and paints the parts that have no widget of their own.
 * The setters store a state, switch the affected children on or off and then run layoutSubviews,
 * request a repaint, or both. layoutSubviews places the children from the stored style, accessory,
 * editing flag and image, and paintEvent draws the selection gradient, the separator and the
 * disclosure or checkmark from the same fields. Clicks on the delete button and the accessory
 * button leave the cell as signals, so the cell does not need to know its table or its row.
 */
#include "platform/ui/TableViewCell.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/ui/Label.h"

namespace {
// Width kept free at the right for an accessory; layoutSubviews takes it off the content whichever
// accessory is set.
constexpr int kAccessoryWidth = 30;
constexpr int kControlWidth = 32;

// The labels let mouse events through, so a press on the text reaches the widget beneath instead
// of ending at the label.
QLabel* plainLabel(QWidget* parent, int pixels, bool bold) {
    auto* label = new Label(parent);
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}
}  // namespace

TableViewCell::TableViewCell(Style style, const QString& reuseIdentifier, QWidget* parent)
    : QWidget(parent), m_style(style), m_reuseIdentifier(reuseIdentifier) {
    // The widget is still hidden here, so Qt holds the resize event back until the cell is about
    // to be shown. That matters because resizeEvent runs layoutSubviews, which uses children
    // created further down.
    resize(320, 44);
    m_content = new QWidget(this);
    m_image = new ImageView(m_content);
    m_text = plainLabel(m_content, style == StyleValue2 ? 12 : 18, true);
    m_detail = plainLabel(m_content, style == StyleSubtitle ? 14 : 16, false);
    m_detail->setStyleSheet(style == StyleValue1 ? "color: rgb(56, 84, 135);"
                                                 : "color: rgb(128, 128, 128);");
    if (style == StyleValue2) {
        m_text->setStyleSheet("color: rgb(82, 102, 145);");
        m_text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The round control and the two buttons are children of the cell, not of the content widget,
    // so they keep their place when the content is moved or narrowed. They take no keyboard focus,
    // so a click on them leaves an edited field focused.
    m_deleteControl = new QPushButton(QString::fromUtf8("\u2212"), this);
    m_deleteControl->setObjectName("deleteControl");
    m_deleteControl->setFocusPolicy(Qt::NoFocus);
    m_deleteControl->setStyleSheet(
        "QPushButton { color: white; font-weight: bold; font-size: 16px; border-radius: 11px;"
        " border: 2px solid white; background: rgb(220, 30, 30); }");
    m_deleteControl->hide();
    // The round control works as a toggle: a first click brings up the delete button, a second one
    // takes it away. Nothing is deleted until the delete button itself is clicked.
    connect(m_deleteControl, &QPushButton::clicked, this,
            [this]() { setShowingDeleteConfirmation(!isShowingDeleteConfirmation()); });
    m_deleteButton = new QPushButton(qtTrId("Delete"), this);
    m_deleteButton->setObjectName("deleteButton");
    m_deleteButton->setFocusPolicy(Qt::NoFocus);
    m_deleteButton->setStyleSheet(
        "QPushButton { color: white; font-weight: bold; font-size: 14px; border-radius: 5px;"
        " border: 1px solid rgb(120, 0, 0); padding: 0 8px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(235, 90, 90),"
        " stop:1 rgb(190, 20, 28)); }");
    m_deleteButton->hide();
    connect(m_deleteButton, &QPushButton::clicked, this, &TableViewCell::deleteConfirmed);
    m_accessoryButton = new QPushButton(">", this);
    m_accessoryButton->setFocusPolicy(Qt::NoFocus);
    m_accessoryButton->setStyleSheet(
        "QPushButton { color: white; font-weight: bold; border-radius: 11px;"
        " border: 2px solid white; background: rgb(40, 110, 230); }");
    m_accessoryButton->hide();
    connect(m_accessoryButton, &QPushButton::clicked, this, &TableViewCell::accessoryTapped);
}

void TableViewCell::setAccessoryType(Accessory accessory) {
    m_accessory = accessory;
    m_accessoryButton->setVisible(accessory == AccessoryDetailDisclosureButton);
    // The accessory decides how much room the content loses at the right, so the layout must
    // follow. The repaint is needed as well, because the disclosure mark and the checkmark are
    // drawn in paintEvent and have no widget to show or hide.
    layoutSubviews();
    update();
}

void TableViewCell::setSelected(bool selected) {
    // The selection style is read at this moment, so it has to be set before the cell is selected.
    // With SelectionStyleNone the cell stays unselected and isSelected() returns false even after
    // setSelected(true).
    m_selected = selected && m_selectionStyle != SelectionStyleNone;
    const char* colour = m_selected ? "color: white;" : "";
    // StyleValue2 has its own text colour from the constructor, which a style sheet set here would
    // replace.
    if (m_style != StyleValue2 && m_style != StyleValue1) {
        m_text->setStyleSheet(colour);
    }
    update();
}

void TableViewCell::setEditing(bool editing) {
    m_editing = editing;
    m_deleteControl->setVisible(editing);
    // Leaving editing mode also closes an open confirmation; otherwise the delete button would
    // stay on a row that no longer has its round control.
    if (!editing) {
        setShowingDeleteConfirmation(false);
    }
    layoutSubviews();
}

bool TableViewCell::isShowingDeleteConfirmation() const {
    // The button's visibility is the state itself; there is no separate flag. Qt counts a widget
    // as visible only when its ancestors are too, so this is false for a cell that is not shown.
    return m_deleteButton->isVisible();
}

void TableViewCell::setShowingDeleteConfirmation(bool showing) {
    m_deleteButton->setVisible(showing);
    // The delete button lies over the right end of the content, which is not narrowed for it, so
    // it has to be on top.
    m_deleteButton->raise();
    layoutSubviews();
}

void TableViewCell::prepareForReuse() {
    setSelected(false);
    setShowingDeleteConfirmation(false);
}

void TableViewCell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutSubviews();
}

void TableViewCell::layoutSubviews() {
    // In a row 320 wide that is being edited and has an accessory, the content starts at 38 and is
    // 320 - 38 - 30 = 252 wide.
    const int left = m_editing ? kControlWidth + 6 : 0;
    const int right = m_accessory == AccessoryNone ? 0 : kAccessoryWidth;
    m_content->setGeometry(left, 0, width() - left - right, height());
    m_deleteControl->setGeometry(8, (height() - 22) / 2, 22, 22);
    // At least 64 wide, and wider when a translated title needs it.
    const int deleteWidth = qMax(64, m_deleteButton->sizeHint().width());
    m_deleteButton->setGeometry(width() - deleteWidth - 8, (height() - 30) / 2, deleteWidth, 30);
    m_accessoryButton->setGeometry(width() - 27, (height() - 22) / 2, 22, 22);

    const int h = m_content->height();
    const int w = m_content->width();
    int x = 10;
    if (!m_image->image().isNull()) {
        // The image is a square of at most 40. In a row 44 high it sits at y = 2, and the text
        // then starts at x = 10 + 40 + 8 = 58; without an image the text starts at 10.
        const int side = qMin(h, 40);
        m_image->setGeometry(x, (h - side) / 2, side, side);
        m_image->show();
        x += side + 8;
    } else {
        m_image->hide();
    }
    switch (m_style) {
        case StyleDefault:
            m_text->setGeometry(x, 0, w - x - 5, h);
            m_detail->hide();
            break;
        case StyleSubtitle:
            m_text->setGeometry(x, 2, w - x - 5, h / 2);
            m_detail->setGeometry(x, h / 2, w - x - 5, h / 2 - 2);
            m_detail->show();
            break;
        case StyleValue1:
            // The two labels share the width. With w = 320 and x = 10 the text gets 155 from 10,
            // and the detail gets 147 from 165, ending 8 before the edge.
            m_text->setGeometry(x, 0, (w - x) / 2, h);
            m_detail->setGeometry(x + (w - x) / 2, 0, (w - x) / 2 - 8, h);
            m_detail->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_detail->show();
            break;
        case StyleValue2:
            // The text has a fixed column of 70 and the detail follows after a gap of 8, so
            // details line up from row to row whatever the length of the text.
            m_text->setGeometry(x, 0, 70, h);
            m_detail->setGeometry(x + 78, 0, w - x - 83, h);
            m_detail->show();
            break;
    }
}

void TableViewCell::paintEvent(QPaintEvent*) {
    // Qt paints a widget before its children, so the gradient lies behind the labels and the
    // image.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_selected) {
        QLinearGradient selected(0, 0, 0, height());
        if (m_selectionStyle == SelectionStyleGray) {
            selected.setColorAt(0, QColor(160, 160, 160));
            selected.setColorAt(1, QColor(110, 110, 110));
        } else {
            selected.setColorAt(0, QColor(5, 140, 245));
            selected.setColorAt(1, QColor(1, 93, 230));
        }
        painter.fillRect(rect(), selected);
    }
    if (m_separator.isValid() && !m_selected) {
        painter.setPen(m_separator);
        // Half a pixel up puts the line on the centre of the last pixel row: at height 44 it runs
        // at 43.5 and fills 43 to 44. On a whole number antialiasing would smear it over two rows.
        painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
    }
    const QColor mark = m_selected ? Qt::white : QColor(128, 128, 128);
    if (m_accessory == AccessoryDisclosureIndicator) {
        QPen pen(mark, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        painter.setPen(pen);
        const qreal x = width() - 18;
        const qreal y = height() / 2.0;
        painter.drawPolyline(
            QPolygonF({QPointF(x - 4, y - 6), QPointF(x + 2, y), QPointF(x - 4, y + 6)}));
    } else if (m_accessory == AccessoryCheckmark) {
        QPen pen(m_selected ? Qt::white : QColor(50, 79, 133), 3, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        const qreal x = width() - 22;
        const qreal y = height() / 2.0;
        painter.drawPolyline(
            QPolygonF({QPointF(x, y), QPointF(x + 5, y + 6), QPointF(x + 14, y - 8)}));
    }
}
