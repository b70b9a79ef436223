#pragma once

#include <QPointer>

#include "platform/ui/ViewController.h"

// A pane the main screen shows in place of its conversation list (the contacts, account and
// other-settings panes). The pane is a screen made once by its interface-file name; the main
// screen adds its view to its own, hides and shows it, and forwards its own appearing and
// rotation to it. A pane may set the main screen's navigation item and push on its navigation
// controller.
class TabPane {
public:
    virtual ~TabPane() = default;

    // The main screen that hosts the pane. (Not setParent: that would hide QObject's.)
    virtual void setParentController(ViewController* parent) { m_parentController = parent; }
    ViewController* parentController() const { return m_parentController; }

    // The contacts pane: sent when its tab is chosen, and after each inbox download.
    virtual void selectNavigationBar() {}
    virtual void refreshTitle() {}
    virtual void refreshMirvoList() {}

private:
    QPointer<ViewController> m_parentController;
};
