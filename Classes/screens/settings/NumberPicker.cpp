/*
 * Shows a list of numbers and remembers the row chosen, whether the numbers are handed over before
 * or after the view is built.
 */
#include "screens/settings/NumberPicker.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "platform/ui/ScreenFactory.h"

MIRVO_REGISTER_SCREEN("NumberPicker", NumberPicker)

NumberPicker::NumberPicker(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

void NumberPicker::setNumberList(const QStringList& numbers) {
    m_numberList = numbers;
    // Before loadView there is no widget yet: the numbers wait in m_numberList and loadView fills
    // the list from it.
    if (m_picker != nullptr) {
        m_picker->clear();
        m_picker->addItems(m_numberList);
    }
}

void NumberPicker::didSelectRow(int row) {
    // Clearing the list can report row -1, which is ignored, so the last number chosen stays.
    if (row >= 0 && row < m_numberList.size()) {
        m_selectedNumber = m_numberList.at(row);
    }
}

void NumberPicker::loadView() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    m_picker = new QListWidget(view);
    m_picker->setObjectName("numberPicker");
    m_picker->setFixedHeight(216);
    m_picker->addItems(m_numberList);
    layout->addWidget(m_picker);
    connect(m_picker, &QListWidget::currentRowChanged, this, &NumberPicker::didSelectRow);
    setView(view);
}
