#pragma once

class QWidget;

// The handset's view tags: any view can carry a number by which a screen finds it again among
// the views of a page. Text fields, text views, labels and switches keep theirs in their own
// tag(); every other widget in a property.
class ViewTag {
public:
    static int of(const QWidget* view);
    static void set(QWidget* view, int tag);
    // The view itself or the first of its descendants (depth first, in child order) with the
    // tag; null when none has it.
    static QWidget* find(QWidget* root, int tag);
    template <typename T>
    static T* find(QWidget* root, int tag);

    // The name of the property that holds the tag.
    static const char* propertyName();
};

#include <QWidget>

template <typename T>
T* ViewTag::find(QWidget* root, int tag) {
    return qobject_cast<T*>(find(root, tag));
}
