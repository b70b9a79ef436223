/*
 * Moves a screen's view into a new scroll view, makes that the screen's view and pushes the
 * screen. The wrapping comes before the push, so the screen goes onto the stack with its scroll
 * view in place.
 */
#include "platform/ui/ScrollViewManager.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/RotatingScrollView.h"
#include "platform/ui/ViewController.h"

// The result has no parent, so the caller has to hand it to an owner.
RotatingScrollView* ScrollViewManager::generateScrollViewFromUIView(QWidget* view) {
    auto* scroll = new RotatingScrollView;
    scroll->setGeometry(view->rect());
    view->move(0, 0);
    scroll->setContentSize(view->size());
    scroll->setGeometry(0, 0, 320, 416);
    scroll->addSubview(view);
    scroll->setContentSize(view->size());
    scroll->viewport()->setAutoFillBackground(true);
    QPalette white = scroll->viewport()->palette();
    white.setColor(QPalette::Window, Qt::white);
    scroll->viewport()->setPalette(white);
    return scroll;
}

void ScrollViewManager::loadScrollView(ViewController* controller,
                                       NavigationController* navigation) {
    if (controller == nullptr || navigation == nullptr) {
        return;
    }
    RotatingScrollView* scroll = generateScrollViewFromUIView(controller->view());
    scroll->adjustInterface(PhoneWindow::currentOrientation());
    // A screen hears of the scrolling if its class also implements ScrollViewDelegate; otherwise
    // no delegate is set.
    if (auto* delegate = dynamic_cast<ScrollViewDelegate*>(controller)) {
        scroll->setDelegate(delegate);
    }
    controller->setView(scroll);
    navigation->pushViewController(controller, true);
}
