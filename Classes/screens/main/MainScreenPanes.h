#pragma once

#include <QPointer>
#include <QRect>

#include <functional>

#include "platform/ui/ViewController.h"

class QWidget;
class TabPane;

// The three panes the main screen shows in place of its list: contacts, account and other
// settings. Each is made once from its interface file, lives inside the main screen's view and
// is shown or hidden by it.
class MainScreenPanes {
public:
    // Makes the panes on the first call only; the parent hosts them.
    void make(ViewController* parent, QWidget* container);
    bool isMade() const { return m_made; }

    ViewController* contacts() const { return m_contactListManager; }
    ViewController* account() const { return m_accountListManager; }
    ViewController* otherSettings() const { return m_otherSettingsManager; }
    // The pane's side of the contract; null for a stand-in screen.
    static TabPane* contract(ViewController* pane);

    void hideAll();
    void forEach(const std::function<void(ViewController*)>& work) const;
    // The panes' frames inside the container: its height less 5 (less 6 for the settings pane).
    void layout(const QRect& area);

private:
    QPointer<ViewController> m_contactListManager;
    QPointer<ViewController> m_accountListManager;
    QPointer<ViewController> m_otherSettingsManager;
    bool m_made = false;
};
