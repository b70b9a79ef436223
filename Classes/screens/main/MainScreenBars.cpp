/*
 * Builds two bars from small local tables with one row per button, so that a button is changed by
 * editing its row. Both functions return a new widget parented to the one given. A tab carries
 * only a tag that identifies it, while a bottom button is bound to a target and a callback.
 */
#include "screens/main/MainScreenBars.h"

#include <QIcon>

#include "platform/ui/ImageView.h"
#include "platform/ui/TabBar.h"
#include "screens/blocks/buttons/MirvoBarButton.h"
#include "screens/main/UserConversationListContainer.h"

TabBar* MainScreenBars::makeTabBar(QWidget* parent) {
    auto* tabBar = new TabBar(parent);
    tabBar->setObjectName("tabBar");
    using Screen = UserConversationListContainer;
    const struct {
        // A translation id that qtTrId resolves below, not a text to display.
        const char* title;
        const char* image;
        int tag;
    } items[] = {
        {"MessageSettings", "tabMessages.png", Screen::TabMessages},
        {"Contacts", "tabContacts.png", Screen::TabContacts},
        {"SocialTab", "tabSocial.png", Screen::TabSocial},
        {"Account", "tabAccount.png", Screen::TabAccount},
        {"OtherSettings", "tabSettings.png", Screen::TabSettings},
    };
    QList<TabBarItem> list;
    for (const auto& item : items) {
        list.append({qtTrId(item.title), QIcon(ImageView::imageNamed(item.image)), item.tag});
    }
    tabBar->setItems(list);
    return tabBar;
}

QWidget* MainScreenBars::makeBottomBar(QWidget* parent, QObject* target,
                                       const BottomBarActions& actions) {
    auto* bar = new QWidget(parent);
    bar->setObjectName("bottomBar");
    // Added in the order contacts, settings, account; placed contacts, account, settings.
    const struct {
        const char* image;
        const char* text;
        // The x positions 1, 129 and 257 lie 128 apart, so the button added last stands in the
        // middle.
        QPoint position;
        // Points into the caller's actions instead of copying them; this holds because the table
        // does not outlive the call.
        const std::function<void()>* action;
    } buttons[] = {
        {"bbInvite.png", "Contacts", QPoint(1, 1), &actions.contacts},
        {"bbSettings.png", "OtherSettings", QPoint(257, 1), &actions.settings},
        {"bbAccount.png", "Account", QPoint(129, 1), &actions.account},
    };
    for (const auto& entry : buttons) {
        auto* button = new MirvoBarButton(entry.image, qtTrId(entry.text), bar);
        // The bar has no layout, so each button has to be placed by hand.
        button->setPosition(entry.position);
        button->setTarget(target, *entry.action);
    }
    return bar;
}
