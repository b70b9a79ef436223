#include "platform/ui/FirstResponder.h"

#include <QWidget>

bool FirstResponder::isFirstResponder(const QWidget* view) {
    // The window's focus widget, also while the window itself is not the active one.
    return view != nullptr && view->window()->focusWidget() == view && view->isVisible();
}

QWidget* FirstResponder::findFirstResonder(QWidget* view) {
    if (view == nullptr) {
        return nullptr;
    }
    if (isFirstResponder(view)) {
        return view;
    }
    for (QObject* child : view->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
            if (QWidget* found = findFirstResonder(widget)) {
                return found;
            }
        }
    }
    return nullptr;
}
