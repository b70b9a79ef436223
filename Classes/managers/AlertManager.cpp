/*
 * Shows messages by two routes. Warnings and confirmations are added to the shared queue, which is
 * then told to start displaying; questions build their own view or sheet, show it and return it,
 * so that the caller can keep hold of it.
 */
#include "managers/AlertManager.h"

#include "managers/AlertQueue.h"
#include "platform/ActionSheetHandle.h"
#include "platform/AlertViewHandle.h"

void AlertManager::showWarningAlertWithText(const QString& text, AlertDelegate* delegate) {
    AlertQueue* queue = AlertQueue::standardAlertQueue();
    queue->addAlertWithTitle(qtTrId("Warning"), text, AlertTypeOK, delegate);
    queue->startDisplay();
}

void AlertManager::showConfirmAlertWithText(const QString& text, AlertDelegate* delegate) {
    AlertQueue* queue = AlertQueue::standardAlertQueue();
    // "Confirm" is only the title: the type is OK, so there is no Yes for the delegate to hear of.
    queue->addAlertWithTitle(qtTrId("Confirm"), text, AlertTypeOK, delegate);
    queue->startDisplay();
}

AlertViewHandle* AlertManager::showQuestionPopupWithTitle(const QString& title, const QString& text,
                                                          const QString& cancelButtonTitle,
                                                          const QString& confirmButtonTitle,
                                                          AlertViewDelegate* delegate) {
    QStringList others;
    // An empty title leaves the button out, and the view then has only its cancel button.
    if (!confirmButtonTitle.isEmpty()) {
        others << confirmButtonTitle;
    }
    auto* view = new AlertViewHandle(title, text, delegate, cancelButtonTitle, others);
    view->show();
    return view;
}

ActionSheetHandle* AlertManager::showQuestionAlertWithText(
    const QString& text, const QString& cancelButtonTitle, const QString& warningTitle,
    const QString& confirmButtonTitle, QObject* inView, ActionSheetDelegate* delegate) {
    QStringList others;
    // The confirm button's index depends on the destructive one: 1 after it, 0 without it.
    if (!confirmButtonTitle.isEmpty()) {
        others << confirmButtonTitle;
    }
    auto* sheet = new ActionSheetHandle(text, delegate, cancelButtonTitle, warningTitle, others);
    sheet->showInView(inView);
    return sheet;
}
