#pragma once

#include <QPointer>

#include "managers/AntiSpamDelegate.h"
#include "platform/ui/Switch.h"
#include "screens/credit/SenderFormScreen.h"

class QPushButton;
class Switch;

// Switches the service's anti-spam filter for one sender, named by user name or phone number.
// The "Filter" switch on lets the sender's messages through; the request carries the switch's
// position.
class AntiSpamController : public SenderFormScreen, public AntiSpamDelegate {
    Q_OBJECT
public:
    explicit AntiSpamController(const QString& nibName = QStringLiteral("AntiSpamController"),
                                QObject* parent = nullptr);
    ~AntiSpamController() override;

    Switch* filterSwitch() const { return m_filterSwitch; }
    QPushButton* actionBtn() const { return m_actionBtn; }

    void buttonTouched(QObject* sender);
    void antiSpamResponse(const Response& response) override;
    void antiSpamRequestFailed() override;

protected:
    void viewDidLoad() override;

private:
    void buildEditorTable();

    // The screen's own: a cell only borrows it while its row shows.
    QPointer<Switch> m_filterSwitch;
    QPushButton* m_actionBtn = nullptr;
    bool m_waiting = false;
};
