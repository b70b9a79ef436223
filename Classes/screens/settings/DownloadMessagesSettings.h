#pragma once

#include "platform/ui/ViewController.h"
#include "screens/settings/DownloadChoice.h"

class Switch;

// Whether the inbox is downloaded at start-up: always, never or after asking. One switch is
// on at most, and every change is stored at once.
class DownloadMessagesSettings : public ViewController {
    Q_OBJECT
public:
    explicit DownloadMessagesSettings(
        const QString& nibName = QStringLiteral("SettingsMessagesDownload"),
        QObject* parent = nullptr);

    Switch* yes() const { return m_yes; }
    Switch* no() const { return m_no; }
    Switch* ask() const { return m_ask; }

    void switchChanged(Switch* sender);
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void show(const DownloadChoice& choice);

    Switch* m_yes = nullptr;
    Switch* m_no = nullptr;
    Switch* m_ask = nullptr;
};
