#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

#include "managers/Alert.h"
#include "platform/AlertViewDelegate.h"

class AlertViewHandle;

// The one queue through which warnings and confirmations reach the screen, one at a time, so
// that alerts raised in quick succession do not cover each other. An alert whose text is on
// screen or already waiting is dropped.
class AlertQueue : public QObject, public AlertViewDelegate {
    Q_OBJECT

public:
    explicit AlertQueue(QObject* parent = nullptr);

    // The process-wide queue, made on first use.
    static AlertQueue* standardAlertQueue();

    // Queues an alert unless its text is on screen or waiting; does not start the display.
    void addAlertWithTitle(const QString& title, const QString& text, AlertType type,
                           AlertDelegate* delegate);
    // Starts showing the queued alerts unless they are being shown already.
    void startDisplay();
    // Shows the oldest waiting alert, or goes idle when none waits.
    void displayNext();
    // The answer to the alert on screen.
    void clickedButtonAtIndex(AlertViewHandle* alertView, int buttonIndex) override;
    // Forgets every waiting alert and takes the one on screen away unanswered, so that the
    // next alert is shown at once; for a fresh start of the shared queue (tests).
    void reset();

    const QList<Alert>& queue() const { return m_queue; }
    const std::optional<Alert>& currentDisplayedAlert() const { return m_currentDisplayedAlert; }
    bool displaying() const { return m_displaying; }

private:
    // The alert on screen went away without an answer: the queue must not wait for it.
    void viewGone(QObject* view);

    QList<Alert> m_queue;
    std::optional<Alert> m_currentDisplayedAlert;
    QPointer<AlertViewHandle> m_currentView;
    // Which object the view on screen is, to know it in its destroyed signal; never used as a
    // pointer.
    const QObject* m_currentViewIdentity = nullptr;
    bool m_displaying = false;
};
