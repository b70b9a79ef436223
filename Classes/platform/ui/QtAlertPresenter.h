#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/AlertPresenter.h"

class AlertPresentation;
class QDialog;

// Shows alert views and action sheets as dialogs over the window. Never modal in the blocking
// sense: each dialog is opened and the answer arrives later through its buttons. Closing a
// dialog without a button counts as its cancel button (or the first, when it has none), so
// nothing waits for ever.
class QtAlertPresenter : public QObject, public AlertPresenter {
    Q_OBJECT

public:
    explicit QtAlertPresenter(QObject* parent = nullptr);

    // The window whose first child view anchors a sheet shown without a view of its own.
    void setWindow(QWidget* window) { m_window = window; }

    void showAlertView(AlertViewHandle* alertView) override;
    void showActionSheet(ActionSheetHandle* actionSheet) override;

private:
    QWidget* defaultAnchor() const;
    QDialog* makeDialog(AlertPresentation* presentation, QWidget* parent, bool stacked);

    QPointer<QWidget> m_window;
};
