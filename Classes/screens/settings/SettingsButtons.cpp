/*
 * Builds each page as a plain widget tree and keeps no state between calls: the page pointer alone
 * ties them together. page() makes the tree, add() and addText() append to its column in the order
 * they are called, and finish() closes the column with a stretch, so it has to come last.
 */
#include "screens/settings/SettingsButtons.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Finds the column again through the object name "scrollView" that page() sets, so the two names
// must stay the same. The result is null when the page has no such child, and the callers then add
// nothing.
QVBoxLayout* column(QWidget* page) {
    auto* scroll = page->findChild<QScrollArea*>("scrollView");
    return scroll != nullptr ? qobject_cast<QVBoxLayout*>(scroll->widget()->layout()) : nullptr;
}
}  // namespace

QWidget* SettingsButtons::page(const QString& nibName) {
    auto* root = new QWidget;
    root->setObjectName(nibName);
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, QColor(197, 204, 212));
    root->setPalette(palette);
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(root);
    scroll->setObjectName("scrollView");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setObjectName("content");
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    rootLayout->addWidget(scroll);
    return root;
}

QPushButton* SettingsButtons::add(QWidget* page, const QString& objectName, const QString& title) {
    auto* button = new QPushButton(title);
    button->setObjectName(objectName);
    button->setFixedHeight(40);
    button->setAutoDefault(false);
    // A touch on the button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(
        "QPushButton { font-weight: bold; font-size: 15px; color: rgb(55, 112, 4);"
        " border: 1px solid rgb(150, 150, 150); border-radius: 8px; background: white; }"
        " QPushButton:pressed { background: rgb(220, 230, 200); }"
        " QPushButton:disabled { color: rgb(160, 160, 160); }");
    // Adding to the column makes the page the button's owner; with no column found, the button
    // goes back to the caller without a parent.
    if (QVBoxLayout* layout = column(page)) {
        layout->addWidget(button);
    }
    return button;
}

void SettingsButtons::addText(QWidget* page, const QString& text) {
    auto* label = new QLabel;
    label->setObjectName("text");
    // Markup in the text is shown as written instead of being interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(text);
    if (QVBoxLayout* layout = column(page)) {
        layout->addWidget(label);
    }
}

void SettingsButtons::finish(QWidget* page) {
    if (QVBoxLayout* layout = column(page)) {
        layout->addStretch(1);
    }
}
