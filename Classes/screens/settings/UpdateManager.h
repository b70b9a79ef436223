#pragma once

#include <QPointer>

#include "managers/ServicesUpdateDelegate.h"
#include "platform/ui/ViewController.h"

#include "platform/ui/ActivityIndicator.h"
class QPushButton;

// The services update: asks the service for its list of services, by the button or at once
// (autoStart, which also goes back half a second after a success).
class UpdateManager : public ViewController, public ServicesUpdateDelegate {
    Q_OBJECT
    Q_PROPERTY(bool autoStart READ autoStart WRITE setAutoStart)
public:
    static constexpr int kBackDelayMs = 500;

    explicit UpdateManager(const QString& nibName = QStringLiteral("UpdateView"),
                           QObject* parent = nullptr);

    bool autoStart() const { return m_autoStart; }
    // Before the view loads.
    void setAutoStart(bool autoStart) { m_autoStart = autoStart; }
    QPushButton* startBtn() const { return m_startBtn; }
    bool isBusy() const;

    void buttonTouched(QObject* sender);
    void servicesUpdateSuccess() override;
    void servicesUpdateError(int code) override;
    // Goes back only while this screen is the top one.
    void backToMain();
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void startUpdate();
    void stopLoading();

    QPushButton* m_startBtn = nullptr;
    QPointer<ActivityIndicator> m_loading;
    bool m_autoStart = false;
    bool m_waiting = false;
};
