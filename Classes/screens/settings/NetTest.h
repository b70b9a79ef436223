#pragma once

#include <QPointer>

#include "managers/NetTestDelegate.h"
#include "platform/ui/ViewController.h"

#include "platform/ui/ActivityIndicator.h"
class NetworkManager;
class QPushButton;

// The connection test: one button asks the service whether it can be reached.
class NetTest : public ViewController, public NetTestDelegate {
    Q_OBJECT
public:
    explicit NetTest(const QString& nibName = QStringLiteral("NetTest"), QObject* parent = nullptr);

    QPushButton* startTestBtn() const { return m_startTestBtn; }
    ActivityIndicator* loading() const { return m_loading; }

    void buttonTouched(QObject* sender);
    void testSuccess() override;
    void testError() override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;

private:
    // The answer counts only while the test screen is still open.
    bool answered();

    QPushButton* m_startTestBtn = nullptr;
    QPointer<ActivityIndicator> m_loading;
    QPointer<NetworkManager> m_manager;
};
