#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/ui/BarButtonItem.h"

// What the navigation bar shows while its screen is on top: a title or a title view (a
// spinner, an image), the left and right items, and the back item that the next screen's back
// button takes its title from.
class NavigationItem : public QObject {
    Q_OBJECT
public:
    explicit NavigationItem(QObject* parent = nullptr);
    ~NavigationItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QWidget* titleView() const { return m_titleView; }
    // The item owns the view; a view it replaces is deleted. Null goes back to the title.
    void setTitleView(QWidget* view);

    BarButtonItem* leftBarButtonItem() const { return m_left; }
    void setLeftBarButtonItem(BarButtonItem* item);
    BarButtonItem* rightBarButtonItem() const { return m_right; }
    // Also takes away a second right item.
    void setRightBarButtonItem(BarButtonItem* item);
    // The item beside the right one, towards the title; null when there is none.
    BarButtonItem* secondRightBarButtonItem() const { return m_secondRight; }
    // The right item and the one beside it.
    void setRightBarButtonItems(BarButtonItem* right, BarButtonItem* secondRight);
    BarButtonItem* backBarButtonItem() const { return m_back; }
    void setBackBarButtonItem(BarButtonItem* item);
    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides);

signals:
    void changed();

private:
    void adopt(BarButtonItem* item);

    QString m_title;
    QPointer<QWidget> m_titleView;
    QPointer<BarButtonItem> m_left;
    QPointer<BarButtonItem> m_right;
    QPointer<BarButtonItem> m_secondRight;
    QPointer<BarButtonItem> m_back;
    bool m_hidesBackButton = false;
};
