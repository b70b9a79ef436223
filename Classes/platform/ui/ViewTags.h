#pragma once

class QWidget;

// Views found by their numeric tag, as the interface files of the setup pages name them. Text
// fields, switches and labels keep their own tag; any other view carries it as the property
// "tag".
class ViewTags {
public:
    static void setTag(QWidget* view, int tag);
    static int tag(const QWidget* view);
    // The view itself or the first view under it (depth first) with the tag, or null. Tag 0
    // finds nothing: it is every view's default.
    static QWidget* viewWithTag(QWidget* root, int tag);
    template <typename T>
    static T* viewWithTag(QWidget* root, int tag) {
        return qobject_cast<T*>(viewWithTag(root, tag));
    }
};
