/*
 * Shows alerts one at a time. addAlertWithTitle only puts them in m_queue; startDisplay begins the
 * run, and from then on the answer to a view, or its destruction without one, leads to displayNext
 * until the queue is empty and m_displaying falls back to false.
 */
#include "managers/AlertQueue.h"

#include "platform/AlertViewHandle.h"

AlertQueue::AlertQueue(QObject* parent) : QObject(parent) {}

namespace {
AlertQueue*& standardQueue() {
    static AlertQueue* queue = nullptr;
    return queue;
}
}  // namespace

AlertQueue* AlertQueue::standardAlertQueue() {
    if (standardQueue() == nullptr) {
        standardQueue() = new AlertQueue;
    }
    return standardQueue();
}

void AlertQueue::addAlertWithTitle(const QString& title, const QString& text, AlertType type,
                                   AlertDelegate* delegate) {
    const Alert alert(title, text, type, delegate);
    if (m_currentDisplayedAlert && m_currentDisplayedAlert->isEqual(alert)) {
        return;
    }
    if (m_queue.contains(alert)) {
        return;
    }
    m_queue.append(alert);
}

void AlertQueue::startDisplay() {
    if (m_displaying) {
        return;
    }
    m_displaying = true;
    displayNext();
}

void AlertQueue::displayNext() {
    if (m_queue.isEmpty()) {
        m_currentDisplayedAlert.reset();
        m_currentView = nullptr;
        m_currentViewIdentity = nullptr;
        m_displaying = false;
        return;
    }
    m_currentDisplayedAlert = m_queue.takeFirst();
    const Alert& alert = *m_currentDisplayedAlert;
    QStringList buttons;
    if (alert.type() == AlertTypeYesNo) {
        buttons << qtTrId("No") << qtTrId("Yes");
    } else {
        buttons << "OK";
    }
    auto* view = new AlertViewHandle(alert.title(), alert.text(), this, QString(), buttons);
    m_currentView = view;
    // The raw address is kept as well because a QPointer is already null when destroyed is
    // emitted, so viewGone could not recognise the view by m_currentView.
    m_currentViewIdentity = view;
    connect(view, &QObject::destroyed, this, &AlertQueue::viewGone);
    // The presenter may answer before show() returns; the state above is complete by then.
    view->show();
}

void AlertQueue::viewGone(QObject* view) {
    // An answered view is deleted after its answer, and by then the queue has moved on.
    if (view != m_currentViewIdentity || !m_displaying) {
        return;
    }
    displayNext();
}

void AlertQueue::reset() {
    if (m_currentView != nullptr) {
        // Must come before the delete: otherwise destroyed would reach viewGone, which would show
        // the next waiting alert in the middle of the reset.
        disconnect(m_currentView, nullptr, this, nullptr);
        // Taken off the screen: nobody will answer it now.
        delete m_currentView.data();
    }
    m_queue.clear();
    m_currentDisplayedAlert.reset();
    m_currentView = nullptr;
    m_currentViewIdentity = nullptr;
    m_displaying = false;
}

void AlertQueue::clickedButtonAtIndex(AlertViewHandle* alertView, int buttonIndex) {
    if (alertView != m_currentView || !m_currentDisplayedAlert) {
        return;
    }
    // Index 0 is "OK" or "No", so the delegate hears only of a "Yes", as index 1.
    if (buttonIndex != 0) {
        if (AlertDelegate* delegate = m_currentDisplayedAlert->delegate()) {
            delegate->actionButtonClicked(buttonIndex);
        }
    }
    // Runs after the delegate, so an alert the delegate has just queued can be shown next.
    displayNext();
}

