#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/AlertPresenter.h"

// Shows alert views and action sheets in the phone's look (AlertView, ActionSheet) over the
// window. Never modal in the blocking sense: each one is put on screen and the answer arrives
// later through its buttons. Escape counts as its cancel button (or the first, when it has
// none), so nothing waits for ever.
class QtAlertPresenter : public QObject, public AlertPresenter {
    Q_OBJECT

public:
    explicit QtAlertPresenter(QObject* parent = nullptr);

    // The window the alerts cover; its first child view anchors a sheet shown without a view
    // of its own.
    void setWindow(QWidget* window) { m_window = window; }

    void showAlertView(AlertViewHandle* alertView) override;
    void showActionSheet(ActionSheetHandle* actionSheet) override;

private:
    QWidget* hostWindow() const;
    QWidget* defaultAnchor() const;

    QPointer<QWidget> m_window;
};
