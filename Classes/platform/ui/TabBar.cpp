/*
 * Keeps one button per item, with m_items and m_buttons in the same order so that an index into
 * one serves the other. setItems rebuilds both and runs the layout, which places the buttons and
 * ends in refresh; refresh then sets fonts and colours from the button widths and the selected
 * tag.
 */
#include "platform/ui/TabBar.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QToolButton>

TabBar::TabBar(QWidget* parent) : QWidget(parent) {
    resize(320, kHeight);
}

void TabBar::setItems(const QList<TabBarItem>& items) {
    qDeleteAll(m_buttons);
    m_buttons.clear();
    // m_selected is left alone, so a new item with the same tag shows as selected.
    m_items = items;
    for (const TabBarItem& item : items) {
        auto* button = new QToolButton(this);
        // A single & would be read as a shortcut mark and not shown. refresh turns the pairs back
        // before it measures the title.
        button->setText(QString(item.title).replace('&', "&&"));
        button->setIcon(item.image);
        button->setIconSize(QSize(30, 30));
        button->setToolButtonStyle(item.image.isNull() ? Qt::ToolButtonTextOnly
                                                       : Qt::ToolButtonTextUnderIcon);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        const int tag = item.tag;
        connect(button, &QToolButton::clicked, this, [this, tag]() {
            if (m_selected == tag) {
                return;
            }
            // Selected before the signal, so a listener that reads selectedTag gets the new tag.
            setSelectedTag(tag);
            emit didSelectItem(tag);
        });
        button->show();
        m_buttons << button;
    }
    // New items bring no resize of the bar, so the layout is run by hand; the null event skips the
    // base class.
    resizeEvent(nullptr);
}

void TabBar::setSelectedTag(int tag) {
    m_selected = tag;
    refresh();
}

// The first item wins when a tag occurs twice; null when no item has it.
QToolButton* TabBar::buttonForTag(int tag) const {
    for (int index = 0; index < m_items.size(); ++index) {
        if (m_items.at(index).tag == tag) {
            return m_buttons.at(index);
        }
    }
    return nullptr;
}

QFont TabBar::titleFont(const QString& title, int buttonWidth) {
    // A title too long for its tab is set narrower, then smaller, never cut: the tab must say
    // what it opens.
    QFont font;
    font.setBold(true);
    font.setPixelSize(kTitlePixelSize);
    const auto fits = [&]() {
        return QFontMetrics(font).horizontalAdvance(title) <= buttonWidth - kTitleMargin;
    };
    if (fits()) {
        return font;
    }
    font.setStretch(QFont::Condensed);
    // fits measures the font as it stands at each turn. The sizes go 10, 9, 8, 7, and 7 is
    // returned without a further check.
    for (int size = kTitlePixelSize; size > kSmallestTitlePixelSize && !fits(); --size) {
        font.setPixelSize(size - 1);
    }
    return font;
}

void TabBar::refresh() {
    for (int index = 0; index < m_items.size(); ++index) {
        QToolButton* button = m_buttons.at(index);
        const bool selected = m_items.at(index).tag == m_selected;
        button->setFont(titleFont(button->text().replace("&&", "&"), button->width()));
        button->setStyleSheet(selected
                                  ? QStringLiteral("QToolButton { color: white;"
                                                   " background: rgba(255, 255, 255, 40);"
                                                   " border-radius: 3px; }")
                                  : QStringLiteral("QToolButton { color: rgb(150, 150, 150);"
                                                   " background: transparent; border: none; }"));
    }
}

void TabBar::resizeEvent(QResizeEvent* event) {
    if (event != nullptr) {
        QWidget::resizeEvent(event);
    }
    const int count = int(m_buttons.size());
    if (count == 0) {
        return;
    }
    // Whole pixels: three tabs in 320 get 106 each, and the last 2 stay empty on the right.
    const int width = this->width() / count;
    for (int index = 0; index < count; ++index) {
        m_buttons.at(index)->setGeometry(index * width + 2, 2, width - 4, height() - 4);
    }
    // Must follow the loop above, as the title fonts depend on the new widths.
    refresh();
}

void TabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(60, 60, 60));
    background.setColorAt(0.5, QColor(30, 30, 30));
    // Two stops this close make a hard step at mid height instead of a smooth blend.
    background.setColorAt(0.51, QColor(10, 10, 10));
    background.setColorAt(1, Qt::black);
    painter.fillRect(rect(), background);
}
