#pragma once

#include <QObject>
#include <QString>

class ActionSheetDelegate;
class ActionSheetHandle;
class AlertDelegate;
class AlertViewDelegate;
class AlertViewHandle;

// The entry for every alert: warnings and confirmations go through the shared queue; questions
// that need an answer at once bypass it.
class AlertManager {
public:
    // A queued "OK" alert titled "Warning" (or "Confirm").
    static void showWarningAlertWithText(const QString& text, AlertDelegate* delegate);
    static void showConfirmAlertWithText(const QString& text, AlertDelegate* delegate);

    // An alert view shown at once, even over a queued one: cancel is index 0, confirm 1.
    static AlertViewHandle* showQuestionPopupWithTitle(const QString& title, const QString& text,
                                                       const QString& cancelButtonTitle,
                                                       const QString& confirmButtonTitle,
                                                       AlertViewDelegate* delegate);
    // An action sheet shown at once, titled with the text: the destructive button (when given)
    // is index 0, then the confirm button (when given), the cancel button last. Without a view
    // it belongs to the window.
    static ActionSheetHandle* showQuestionAlertWithText(
        const QString& text, const QString& cancelButtonTitle, const QString& warningTitle,
        const QString& confirmButtonTitle, QObject* inView, ActionSheetDelegate* delegate);
};
