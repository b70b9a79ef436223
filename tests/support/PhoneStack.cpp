/*
 * Puts a navigation stack into the phone window and takes it down again, in closeStack or at the
 * latest in the destructor. A null navigation pointer marks that no stack shows, so closing twice
 * does no harm.
 */
#include "support/PhoneStack.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "support/Screenshot.h"

PhoneStack::~PhoneStack() {
    closeStack();
}

void PhoneStack::showStack(ViewController* first) {
    root = first != nullptr ? first : new ViewController;
    navigation = new NavigationController(root);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
}

void PhoneStack::closeStack() {
    if (navigation == nullptr) {
        return;
    }
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    // Animations and queued events finish while the screens they refer to still exist.
    Animator::finishAll();
    TestSupport::settle();
    window.setRootViewController(nullptr);
    delete navigation;
    navigation = nullptr;
    root = nullptr;
    TestSupport::settle();
}
