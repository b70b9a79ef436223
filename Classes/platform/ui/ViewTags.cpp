/*
 * Keeps widget tags in the property "tag", and for three classes in their own tag as well, and
 * finds a widget by walking the tree. ViewTag uses another property, so on a plain widget neither
 * class sees a tag set through the other.
 */
#include "platform/ui/ViewTags.h"

#include <QVariant>
#include <QWidget>

#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"

void ViewTags::setTag(QWidget* view, int tag) {
    if (view == nullptr) {
        return;
    }
    if (auto* field = qobject_cast<TextField*>(view)) {
        field->setTag(tag);
    } else if (auto* onOff = qobject_cast<Switch*>(view)) {
        onOff->setTag(tag);
    } else if (auto* label = qobject_cast<Label*>(view)) {
        label->setTag(tag);
    }
    view->setProperty("tag", tag);
}

int ViewTags::tag(const QWidget* view) {
    if (view == nullptr) {
        return 0;
    }
    // An own tag of 0 counts as unset: with 0 there and 7 in the property, the answer is 7.
    if (const auto* field = qobject_cast<const TextField*>(view); field && field->tag() != 0) {
        return field->tag();
    }
    if (const auto* onOff = qobject_cast<const Switch*>(view); onOff && onOff->tag() != 0) {
        return onOff->tag();
    }
    if (const auto* label = qobject_cast<const Label*>(view); label && label->tag() != 0) {
        return label->tag();
    }
    return view->property("tag").toInt();
}

QWidget* ViewTags::viewWithTag(QWidget* root, int tag) {
    // Without the test for 0, the first untagged view would match.
    if (root == nullptr || tag == 0) {
        return nullptr;
    }
    if (ViewTags::tag(root) == tag) {
        return root;
    }
    for (QObject* child : root->children()) {
        // Unlike ViewTag::find(), the search also enters child windows.
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            if (QWidget* found = viewWithTag(widget, tag)) {
                return found;
            }
        }
    }
    return nullptr;
}
