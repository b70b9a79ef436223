#pragma once

#include <QPoint>

#include <functional>

class QMenu;
class QWidget;

// The edit menu over a piece of text: "Copy" only. It opens without waiting; the copy runs when
// chosen, and only while the target is there.
class EditMenu {
public:
    static QMenu* showCopyMenu(QWidget* target, const QPoint& at, std::function<void()> copy);
};
