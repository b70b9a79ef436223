#pragma once

#include <QStringList>

#include <memory>

#include "managers/NotificationStatusDelegate.h"
#include "model/Contact.h"
#include "platform/ui/ViewController.h"

class Request;
class Switch;

// How received messages are announced: by rings or by push. The page asks the service first;
// until its answer has come the switches cannot be used and leaving sends nothing, so a failed
// request never overwrites what the service or the settings hold.
class NotificationsSettings : public ViewController, public NotificationStatusDelegate {
    Q_OBJECT
public:
    explicit NotificationsSettings(const QString& nibName = QStringLiteral("SettingsNotifications"),
                                   QObject* parent = nullptr);

    Switch* rings() const { return m_rings; }
    Switch* push() const { return m_push; }
    const QStringList& availableNumbers() const { return m_availableNumbers; }
    const QStringList& availableNumbersRetry() const { return m_availableNumbersRetry; }
    QString mirvoFreeNumber() const { return m_mirvoFreeNumber; }
    QString mirvoClassicNumber() const { return m_mirvoClassicNumber; }
    bool noConfigurationNeeded() const { return m_noConfigurationNeeded; }
    // A status reply has come: the page may send the settings.
    bool statusArrived() const { return m_statusArrived; }

    void notificationStatusUpdate(const Response& response) override;
    void notificationStatusError(int code) override;
    void updateNotificationStatus(Switch* sender);

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // The switches for the type in use: the reply's once it has come, else the setting's.
    void showType();

    Switch* m_rings = nullptr;
    Switch* m_push = nullptr;
    std::shared_ptr<Contact> m_activeContact;
    QStringList m_availableNumbers;
    QStringList m_availableNumbersRetry;
    QString m_mirvoFreeNumber;
    QString m_mirvoClassicNumber;
    bool m_noConfigurationNeeded = false;
    bool m_statusArrived = false;
    int m_type = 1;
    std::shared_ptr<Request> m_request;
};
