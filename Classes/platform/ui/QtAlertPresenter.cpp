/*
 * Puts each alert or sheet on screen in a new view of its own and returns at once. The host is the
 * window that was set, else the phone window, else the application's active window.
 */
#include "platform/ui/QtAlertPresenter.h"

#include <QApplication>

#include "platform/ActionSheetHandle.h"
#include "platform/AlertViewHandle.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/PhoneWindow.h"

QtAlertPresenter::QtAlertPresenter(QObject* parent) : QObject(parent) {}

QWidget* QtAlertPresenter::hostWindow() const {
    if (m_window != nullptr) {
        return m_window;
    }
    if (PhoneWindow::instance() != nullptr) {
        return PhoneWindow::instance();
    }
    return QApplication::activeWindow();
}

QWidget* QtAlertPresenter::defaultAnchor() const {
    QWidget* window = hostWindow();
    if (window == nullptr) {
        return nullptr;
    }
    // Dialogs parented to the window are among its children too; they are skipped, as a sheet is
    // anchored to a view inside it.
    for (QObject* child : window->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
            return widget;
        }
    }
    return window;
}

void QtAlertPresenter::showAlertView(AlertViewHandle* alertView) {
    (new AlertView(alertView, hostWindow()))->present();
}

void QtAlertPresenter::showActionSheet(ActionSheetHandle* actionSheet) {
    QWidget* anchor = qobject_cast<QWidget*>(actionSheet->view());
    if (anchor == nullptr) {
        anchor = defaultAnchor();
    }
    // The sheet covers the window its anchor sits in, which need not be the one hostWindow()
    // gives.
    QWidget* host = anchor != nullptr ? anchor->window() : hostWindow();
    (new ActionSheet(actionSheet, host, anchor))->present();
}
