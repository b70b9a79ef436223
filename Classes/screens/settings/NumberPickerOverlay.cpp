/*
 * Takes each mouse release for itself and passes it on as a call by name.
 */
#include "screens/settings/NumberPickerOverlay.h"

#include <QMetaObject>
#include <QMouseEvent>

NumberPickerOverlay::NumberPickerOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
}

void NumberPickerOverlay::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    QObject* parent = m_parentController;
    // Looked up first, so a parent without the method is left alone.
    if (parent != nullptr && parent->metaObject()->indexOfMethod("hideNumberPicker()") >= 0) {
        QMetaObject::invokeMethod(parent, "hideNumberPicker");
    }
}
