/*
 * Holds one screen's bar contents and reports changes through the single signal changed(). The
 * title, title view and back button flag report only a real change, while the bar item setters
 * report every call. Bar items pass through adopt, which also forwards their own changed signal.
 */
#include "platform/ui/NavigationItem.h"

NavigationItem::NavigationItem(QObject* parent) : QObject(parent) {}

NavigationItem::~NavigationItem() {
    // The pointer is null if the view was already deleted, for instance by its parent widget, and
    // deleting null does nothing.
    delete m_titleView;
}

void NavigationItem::setTitle(const QString& title) {
    if (m_title != title) {
        m_title = title;
        emit changed();
    }
}

void NavigationItem::setTitleView(QWidget* view) {
    if (m_titleView == view) {
        return;
    }
    if (m_titleView != nullptr) {
        m_titleView->hide();
        m_titleView->deleteLater();
    }
    m_titleView = view;
    emit changed();
}

void NavigationItem::adopt(BarButtonItem* item) {
    if (item == nullptr) {
        return;
    }
    // An item that already has a parent keeps that owner.
    if (item->parent() == nullptr) {
        item->setParent(this);
    }
    // Setting the same item twice must not forward its signal twice.
    connect(item, &BarButtonItem::changed, this, &NavigationItem::changed, Qt::UniqueConnection);
}

void NavigationItem::setLeftBarButtonItem(BarButtonItem* item) {
    adopt(item);
    m_left = item;
    emit changed();
}

void NavigationItem::setRightBarButtonItem(BarButtonItem* item) {
    setRightBarButtonItems(item, nullptr);
}

void NavigationItem::setRightBarButtonItems(BarButtonItem* right, BarButtonItem* secondRight) {
    adopt(right);
    adopt(secondRight);
    m_right = right;
    m_secondRight = secondRight;
    emit changed();
}

void NavigationItem::setBackBarButtonItem(BarButtonItem* item) {
    adopt(item);
    m_back = item;
    emit changed();
}

void NavigationItem::setHidesBackButton(bool hides) {
    if (m_hidesBackButton != hides) {
        m_hidesBackButton = hides;
        emit changed();
    }
}
