/*
 * Pops up a one-entry menu at a point given in the target's coordinates and returns at once; the
 * menu deletes itself on closing, so the returned pointer is short-lived.
 */
#include "platform/ui/EditMenu.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

QMenu* EditMenu::showCopyMenu(QWidget* target, const QPoint& at, std::function<void()> copy) {
    if (target == nullptr) {
        return nullptr;
    }
    auto* menu = new QMenu(target);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* action = menu->addAction(qtTrId("Copy"));
    QPointer<QWidget> guarded(target);
    QObject::connect(action, &QAction::triggered, target, [guarded, copy = std::move(copy)]() {
        if (guarded != nullptr && copy) {
            copy();
        }
    });
    menu->popup(target->mapToGlobal(at));
    return menu;
}
