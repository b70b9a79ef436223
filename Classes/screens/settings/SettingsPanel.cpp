/*
 * Lays out its content in two levels: m_layout stacks the groups and loose widgets, while m_group
 * points at the rows of the newest group. The order of calls is the order on the page, and
 * finish() belongs at the end, as its stretch takes the spare height below.
 */
#include "screens/settings/SettingsPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"

SettingsPanel::SettingsPanel(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, QColor(197, 204, 212));
    setPalette(shade);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(10, 12, 10, 10);
    m_layout->setSpacing(12);
}

void SettingsPanel::beginGroup() {
    auto* group = new QWidget(this);
    group->setObjectName("settingsGroup");
    group->setAttribute(Qt::WA_StyledBackground, true);
    // Selecting by object name keeps the border and rounding off the rows inside the group.
    group->setStyleSheet(
        "#settingsGroup { background: white; border: 1px solid rgb(170, 170, 170);"
        " border-radius: 10px; }");
    m_group = new QVBoxLayout(group);
    m_group->setContentsMargins(10, 4, 10, 4);
    m_group->setSpacing(0);
    m_layout->addWidget(group);
}

Switch* SettingsPanel::addSwitchRow(const QString& label, const QString& objectName) {
    // The first row opens a group itself when beginGroup() has not been called.
    if (m_group == nullptr) {
        beginGroup();
    }
    auto* row = new QWidget;
    row->setFixedHeight(44);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = new Label(label, row);
    QFont font = text->font();
    font.setBold(true);
    font.setPixelSize(16);
    text->setFont(font);
    auto* item = new Switch(row);
    item->setObjectName(objectName);
    item->setFixedSize(item->sizeHint());
    // The stretch of 1 gives the label the spare width, which keeps the switch at the right edge.
    layout->addWidget(text, 1);
    layout->addWidget(item);
    m_group->addWidget(row);
    return item;
}

// The widget goes below the groups and does not end the current one: a switch row added afterwards
// still joins the group above it.
void SettingsPanel::addWidget(QWidget* widget) {
    m_layout->addWidget(widget);
}

void SettingsPanel::finish() {
    m_layout->addStretch(1);
}
