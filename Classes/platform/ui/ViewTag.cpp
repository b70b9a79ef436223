/*
 * Stores, reads and searches widget tags through one dynamic property. Reading needs no casts,
 * because a class with its own tag writes the property too, as TextView::setTag() does.
 */
#include "platform/ui/ViewTag.h"

#include <QVariant>

#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

const char* ViewTag::propertyName() {
    return "viewTag";
}

int ViewTag::of(const QWidget* view) {
    // A property that was never set converts to 0, the same answer as for null.
    return view != nullptr ? view->property(propertyName()).toInt() : 0;
}

void ViewTag::set(QWidget* view, int tag) {
    if (view == nullptr) {
        return;
    }
    // The classes with a tag of their own write the property themselves.
    if (auto* field = qobject_cast<TextField*>(view)) {
        field->setTag(tag);
    } else if (auto* text = qobject_cast<TextView*>(view)) {
        text->setTag(tag);
    } else if (auto* label = qobject_cast<Label*>(view)) {
        label->setTag(tag);
    } else if (auto* item = qobject_cast<Switch*>(view)) {
        item->setTag(tag);
    } else {
        view->setProperty(propertyName(), tag);
    }
}

QWidget* ViewTag::find(QWidget* root, int tag) {
    if (root == nullptr) {
        return nullptr;
    }
    // An untagged root reads as 0, so find(root, 0) returns the root itself.
    if (of(root) == tag) {
        return root;
    }
    for (QObject* child : root->children()) {
        // A window parented to this view, such as a dialog, is skipped with everything below it.
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
            if (QWidget* found = find(widget, tag)) {
                return found;
            }
        }
    }
    return nullptr;
}
