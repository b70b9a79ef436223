/*
 * Accepts press and release so that neither travels on to the widget behind, and on release asks
 * the owner, if there is one, to close the picker.
 */
#include "screens/blocks/accountpicker/AccountOverlay.h"

#include <QMouseEvent>

AccountOverlay::AccountOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
}

void AccountOverlay::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void AccountOverlay::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (AccountOverlayOwner* owner = parentController()) {
        owner->hideAccountPicker();
    }
}
