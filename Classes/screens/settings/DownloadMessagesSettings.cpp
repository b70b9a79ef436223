/*
 * Shows the start-up download setting as three switches that behave like a radio group. loadView
 * creates and connects them, and viewDidLoad then sets them from storage. Each change passes
 * through DownloadChoice, which decides the state of all three, and the result is shown and
 * written at once.
 */
#include "screens/settings/DownloadMessagesSettings.h"

#include "model/TextValue.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/Switch.h"
#include "screens/settings/SettingsPanel.h"
#include "storage/SettingsManager.h"

MIRVO_REGISTER_SCREEN("SettingsMessagesDownload", DownloadMessagesSettings)

DownloadMessagesSettings::DownloadMessagesSettings(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {
    setTitle(qtTrId("DownloadMessagesSettings"));
}

void DownloadMessagesSettings::loadView() {
    auto* panel = new SettingsPanel;
    panel->setObjectName("downloadMessagesSettings");
    m_yes = panel->addSwitchRow(qtTrId("StartupDownloadYes"), "yes");
    m_no = panel->addSwitchRow(qtTrId("StartupDownloadNo"), "no");
    m_ask = panel->addSwitchRow(qtTrId("StartupDownloadAsk"), "ask");
    panel->finish();
    // The lambda captures the switch because the one handler needs to know which of the three
    // changed.
    for (Switch* item : {m_yes, m_no, m_ask}) {
        connect(item, &Switch::valueChanged, this, [this, item] { switchChanged(item); });
    }
    setView(panel);
}

void DownloadMessagesSettings::viewDidLoad() {
    show(DownloadChoice::fromStored(
        intValue(SettingsManager::readValueForKey(SettingsKeys::StartupDownload))));
}

void DownloadMessagesSettings::show(const DownloadChoice& choice) {
    m_yes->setOn(choice.yes, true);
    m_no->setOn(choice.no, true);
    m_ask->setOn(choice.ask, true);
}

void DownloadMessagesSettings::switchChanged(Switch* sender) {
    // A sender that is neither m_yes nor m_no is taken as Ask.
    const DownloadChoice::Switch changed = sender == m_yes  ? DownloadChoice::Yes
                                           : sender == m_no ? DownloadChoice::No
                                                            : DownloadChoice::Ask;
    const DownloadChoice choice = DownloadChoice::afterChange(changed, sender->isOn());
    // All three are set again, not just the sender: turning Yes on clears No and Ask, and turning
    // Ask off puts it back on, since switching any off selects Ask.
    show(choice);
    // Written as a decimal string, the form viewDidLoad reads back through intValue.
    SettingsManager::writeValue(QString::number(choice.value()), SettingsKeys::StartupDownload);
}

bool DownloadMessagesSettings::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
