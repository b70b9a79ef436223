/*
 * Holds the state of one bar button and tells listeners about it: the setters emit changed() when
 * a value really differs, and trigger() emits triggered() with the item itself, so one slot can
 * serve several items.
 */
#include "platform/ui/BarButtonItem.h"

BarButtonItem::BarButtonItem(const QString& title, Style style, QObject* parent)
    : QObject(parent), m_title(title), m_style(style) {}

// The title stays empty, which makes displayTitle() fall back to the system kind's text.
BarButtonItem::BarButtonItem(SystemItem item, QObject* parent)
    : QObject(parent),
      m_style(item == SystemItemDone ? StyleDone : StyleBordered),
      m_systemItem(item) {}

BarButtonItem::BarButtonItem(QWidget* customView, QObject* parent)
    : QObject(parent), m_style(StylePlain), m_customView(customView) {}

BarButtonItem::~BarButtonItem() {
    // The item owns its view, also while a bar shows it.
    delete m_customView;
}

void BarButtonItem::setTitle(const QString& title) {
    if (m_title != title) {
        m_title = title;
        emit changed();
    }
}

void BarButtonItem::setStyle(Style style) {
    if (m_style != style) {
        m_style = style;
        emit changed();
    }
}

void BarButtonItem::setEnabled(bool enabled) {
    if (m_enabled != enabled) {
        m_enabled = enabled;
        emit changed();
    }
}

QString BarButtonItem::displayTitle() const {
    // A title set by hand wins over the system kind's.
    if (!m_title.isEmpty() || m_systemItem == SystemItemNone) {
        return m_title;
    }
    switch (m_systemItem) {
        case SystemItemDone:
            return qtTrId("Done");
        case SystemItemCancel:
            return qtTrId("Cancel");
        case SystemItemEdit:
            return qtTrId("Edit");
        case SystemItemSave:
            return qtTrId("Save");
        default:
            // The others are drawn as icons.
            return QString();
    }
}

void BarButtonItem::trigger() {
    // A disabled item swallows the tap without a signal.
    if (m_enabled) {
        emit triggered(this);
    }
}
