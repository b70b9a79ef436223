/*
 * Creates up to three screens by name, hosts them hidden in one container, and hides or resizes
 * them through forEach. A pane that could not be created or has since been destroyed reads as null
 * and is skipped. Before make has run, hideAll and layout therefore do nothing.
 */
#include "screens/main/MainScreenPanes.h"

#include <QWidget>

#include "platform/ui/ScreenFactory.h"
#include "screens/main/TabPane.h"

void MainScreenPanes::make(ViewController* parent, QWidget* container) {
    if (m_made) {
        return;
    }
    // Set before the panes are created, so a pane that fails is not tried again and a nested call
    // returns at once.
    m_made = true;
    const struct {
        const char* name;
        QPointer<ViewController>* field;
    } panes[] = {
        {"ContactList", &m_contactListManager},
        {"AccountList", &m_accountListManager},
        {"OtherSettings", &m_otherSettingsManager},
    };
    for (const auto& entry : panes) {
        ViewController* pane = ScreenFactory::create(entry.name);
        if (pane == nullptr) {
            continue;
        }
        pane->setParent(parent);
        *entry.field = pane;
        // A screen that is not a TabPane is hosted as well, only without being given a parent
        // controller.
        if (TabPane* side = contract(pane)) {
            side->setParentController(parent);
        }
        pane->view()->setParent(container);
        pane->view()->hide();
    }
    layout(container->rect());
}

TabPane* MainScreenPanes::contract(ViewController* pane) {
    return dynamic_cast<TabPane*>(pane);
}

void MainScreenPanes::hideAll() {
    forEach([](ViewController* pane) { pane->view()->hide(); });
}

void MainScreenPanes::forEach(const std::function<void(ViewController*)>& work) const {
    for (ViewController* pane : {m_contactListManager.data(), m_accountListManager.data(),
                                 m_otherSettingsManager.data()}) {
        if (pane != nullptr) {
            work(pane);
        }
    }
}

void MainScreenPanes::layout(const QRect& area) {
    forEach([this, &area](ViewController* pane) {
        // In an area 400 high the settings pane gets 394 and the other two 395.
        const int less = pane == m_otherSettingsManager ? 6 : 5;
        pane->view()->setGeometry(area.x(), area.y(), area.width(), area.height() - less);
    });
}
