#pragma once

#include "platform/ui/PhoneWindow.h"

class NavigationController;
class ViewController;

// The phone window with a navigation stack, for fixtures that show screens. The window does
// not own its root, so the stack and its screens go in close() (or, at the latest, with this).
class PhoneStack {
public:
    PhoneStack() = default;
    ~PhoneStack();
    PhoneStack(const PhoneStack&) = delete;
    PhoneStack& operator=(const PhoneStack&) = delete;

    // Shows the window with a stack over first (a plain screen when null).
    void showStack(ViewController* first = nullptr);
    // Takes the stack and its screens away, without a field in focus, as when the user leaves
    // them; nothing when no stack shows.
    void closeStack();

    PhoneWindow window;
    ViewController* root = nullptr;
    NavigationController* navigation = nullptr;
};
