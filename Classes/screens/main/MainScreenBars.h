#pragma once

#include <functional>

class QObject;
class QWidget;
class TabBar;

// The bars under the main screen's content: the tab bar with its five tagged items, and the
// bottom bar of three bar buttons that lead to the same panes.
class MainScreenBars {
public:
    struct BottomBarActions {
        std::function<void()> contacts;
        std::function<void()> account;
        std::function<void()> settings;
    };

    static TabBar* makeTabBar(QWidget* parent);
    // The buttons call their actions while target lives.
    static QWidget* makeBottomBar(QWidget* parent, QObject* target,
                                  const BottomBarActions& actions);
};
