#pragma once

#include <QColor>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "platform/ui/NavigationItem.h"

class QLabel;

// The bar over the screens: the top screen's title or title view, its left and right items, and
// a back button titled after the screen below when the top screen has no left item.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPortraitHeight = 44;
    static constexpr int kLandscapeHeight = 32;

    explicit NavigationBar(QWidget* parent = nullptr);

    // previous: the item of the screen below the top one, or null at the root.
    void setItems(NavigationItem* top, NavigationItem* previous);
    NavigationItem* topItem() const { return m_top; }

    // The back button's title for a screen above `previous`.
    static QString backTitleFor(const NavigationItem* previous);

    QPushButton* backButton() const { return m_back; }
    QPushButton* leftButton() const { return m_left; }
    QPushButton* rightButton() const { return m_right; }
    QPushButton* secondRightButton() const { return m_secondRight; }
    QLabel* titleLabel() const { return m_title; }
    // The bar's colour; an invalid colour gives the platform's own blue-grey.
    void setTintColor(const QColor& color);
    QColor tintColor() const { return m_tint; }

signals:
    void backTapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void layoutParts();
    void showItem(QPushButton* button, BarButtonItem* item);

    QPointer<NavigationItem> m_top;
    QPointer<NavigationItem> m_previous;
    QPushButton* m_back = nullptr;
    QPushButton* m_left = nullptr;
    QPushButton* m_right = nullptr;
    QPushButton* m_secondRight = nullptr;
    QLabel* m_title = nullptr;
    QPointer<QWidget> m_titleView;
    QPointer<QWidget> m_leftCustom;
    QPointer<QWidget> m_rightCustom;
    QPointer<QWidget> m_secondRightCustom;
    QColor m_tint;
};
