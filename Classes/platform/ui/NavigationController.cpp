/*
 * Keeps a list of screens and shows the last one in a container under the bar. A push or pop first
 * ends a running slide, then changes m_stack and hands both screens to transition, which makes the
 * appear and disappear calls, moves the views and releases whatever left. So m_stack already holds
 * the new order while a slide runs. Until viewWillAppear has set m_appeared, transition only
 * updates the bar and releases, and the top view is placed later. Appearance and rotation calls
 * from outside go on to the top screen alone.
 */
#include "platform/ui/NavigationController.h"

#include <QEvent>

#include "platform/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/PhoneWindow.h"

NavigationController::NavigationController(ViewController* root, QObject* parent)
    : ViewController(QString(), parent) {
    if (root != nullptr) {
        m_stack.append(root);
        root->setNavigationController(this);
        // A screen deleted elsewhere drops out of the list by itself. The handler only compares
        // the pointer, since the object is already being destroyed.
        connect(root, &QObject::destroyed, this, [this, root]() { m_stack.removeAll(root); });
    }
}

NavigationController::~NavigationController() {
    if (m_transition != nullptr) {
        m_transition->stop();
    }
    // Each delete fires the destroyed handler, which edits m_stack, so the loop runs over a copy.
    const QList<ViewController*> stack = m_stack;
    m_stack.clear();
    for (ViewController* controller : stack) {
        delete controller;
    }
}

void NavigationController::loadView() {
    auto* view = new QWidget;
    view->resize(PhoneWindow::kShortSide, PhoneWindow::kLongSide - 20);
    m_container = new QWidget(view);
    m_bar = new NavigationBar(view);
    connect(m_bar, &NavigationBar::backTapped, this, [this]() { popViewControllerAnimated(true); });
    view->installEventFilter(this);
    // layoutParts takes its size from view(), so the view, the container and the bar must all be
    // in place before it runs.
    setView(view);
    layoutParts();
}

NavigationBar* NavigationController::navigationBar() {
    // Called for its side effect: the bar is made in loadView and would be null before that.
    view();
    return m_bar;
}

bool NavigationController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::Resize) {
        layoutParts();
    }
    return ViewController::eventFilter(watched, event);
}

void NavigationController::layoutParts() {
    // Before loadView there is nothing to lay out. A hidden flag set that early is kept and
    // applied by the layoutParts call in loadView.
    if (m_bar == nullptr) {
        return;
    }
    QWidget* own = view();
    const int barHeight = isLandscapeOrientation(PhoneWindow::currentOrientation())
                              ? NavigationBar::kLandscapeHeight
                              : NavigationBar::kPortraitHeight;
    m_bar->setVisible(!m_barHidden);
    m_bar->setGeometry(0, 0, own->width(), barHeight);
    // In portrait, a view 460 high gives the container y 44 and height 416. With the bar hidden it
    // gets y 0 and the full 460.
    const int top = m_barHidden ? 0 : barHeight;
    m_container->setGeometry(0, top, own->width(), own->height() - top);
    // During a slide the top view is left alone, as setting its geometry would make it jump to its
    // end position. The end of the slide calls layoutParts again to catch up.
    if (ViewController* shown = topViewController();
        shown != nullptr && shown->isViewLoaded() && m_transition == nullptr) {
        shown->view()->setGeometry(m_container->rect());
    }
}

ViewController* NavigationController::topViewController() const {
    return m_stack.isEmpty() ? nullptr : m_stack.last();
}

ViewController* NavigationController::firstViewController() const {
    return m_stack.isEmpty() ? nullptr : m_stack.first();
}

ViewController* NavigationController::secondLastViewController() const {
    return m_stack.size() < 2 ? nullptr : m_stack.at(m_stack.size() - 2);
}

// The change is made at once, whatever the second argument says.
void NavigationController::setNavigationBarHidden(bool hidden, bool) {
    m_barHidden = hidden;
    layoutParts();
}

void NavigationController::pushViewController(ViewController* controller, bool animated) {
    // A screen may be on the stack only once, as lookups and removals go by its pointer.
    if (controller == nullptr || m_stack.contains(controller)) {
        Log::line("Screen not pushed: it is missing or already on the stack");
        return;
    }
    finishTransition();
    ViewController* from = topViewController();
    m_stack.append(controller);
    controller->setNavigationController(this);
    controller->returnedToNavigationStack();
    // Any earlier link is dropped first, so a screen has one destroyed handler however often it is
    // pushed.
    disconnect(controller, &QObject::destroyed, this, nullptr);
    connect(controller, &QObject::destroyed, this,
            [this, controller]() { m_stack.removeAll(controller); });
    transition(from, controller, true, animated, {});
}

ViewController* NavigationController::popViewControllerAnimated(bool animated) {
    // The root stays: with fewer than two screens nothing is popped.
    if (m_stack.size() < 2) {
        return nullptr;
    }
    finishTransition();
    // Taken off before the transition, so that topViewController() already names the screen to
    // come back to.
    ViewController* leaving = m_stack.takeLast();
    transition(leaving, topViewController(), false, animated, {leaving});
    return leaving;
}

QList<ViewController*> NavigationController::popToViewController(ViewController* controller,
                                                                 bool animated) {
    const int index = m_stack.indexOf(controller);
    // A screen that is not on the stack, null included, gives -1; that and the top screen itself
    // leave nothing to pop.
    if (index < 0 || index == m_stack.size() - 1) {
        return {};
    }
    finishTransition();
    ViewController* from = topViewController();
    // With A, B, C, D on the stack and B asked for, index is 1: C and D leave, A and B stay. The
    // slide goes straight from D to B, so C is released without any disappear call.
    const QList<ViewController*> leaving = m_stack.mid(index + 1);
    m_stack = m_stack.mid(0, index + 1);
    transition(from, controller, false, animated, leaving);
    return leaving;
}

QList<ViewController*> NavigationController::popToRootViewControllerAnimated(bool animated) {
    return popToViewController(firstViewController(), animated);
}

void NavigationController::placeView(ViewController* controller) {
    // Makes sure the container exists before a screen is put in it.
    view();
    QWidget* shown = controller->view();
    if (shown->parent() != m_container) {
        shown->setParent(m_container);
    }
    shown->setGeometry(m_container->rect());
    // Qt hides a widget when its parent changes, and the end of a transition hides the screen left
    // behind, so the view has to be shown again.
    shown->show();
    shown->raise();
}

void NavigationController::updateBar() {
    if (m_bar == nullptr) {
        return;
    }
    ViewController* top = topViewController();
    ViewController* below = secondLastViewController();
    m_bar->setItems(top == nullptr ? nullptr : top->navigationItem(),
                    below == nullptr ? nullptr : below->navigationItem());
}

void NavigationController::release(const QList<ViewController*>& leaving) {
    for (ViewController* controller : leaving) {
        // The screen is off m_stack by now, so its deletion no longer concerns this object.
        disconnect(controller, &QObject::destroyed, this, nullptr);
        controller->leftNavigationStack();
    }
}

void NavigationController::transition(ViewController* from, ViewController* to, bool forward,
                                      bool animated, const QList<ViewController*>& leaving) {
    if (!m_appeared) {
        // Nothing is on show yet: the top screen appears when the stack does.
        if (from != nullptr && from->isViewLoaded()) {
            from->view()->hide();
        }
        updateBar();
        release(leaving);
        return;
    }
    if (from != nullptr) {
        from->viewWillDisappear(animated);
    }
    // Placed before viewWillAppear, so the screen finds its view in the container at its final
    // size.
    placeView(to);
    to->viewWillAppear(animated);
    updateBar();

    // Either screen may be deleted while the slide runs; the guards then turn null and its calls
    // are skipped.
    QPointer<ViewController> fromGuard(from);
    QPointer<ViewController> toGuard(to);
    auto done = [this, fromGuard, toGuard, animated, leaving](bool) {
        // Cleared first, because layoutParts below skips the top view while a transition is set.
        m_transition = nullptr;
        if (fromGuard != nullptr && fromGuard != toGuard) {
            if (fromGuard->isViewLoaded()) {
                fromGuard->view()->hide();
                fromGuard->view()->move(0, 0);
            }
            fromGuard->viewDidDisappear(animated);
        }
        if (toGuard != nullptr) {
            toGuard->viewDidAppear(animated);
        }
        release(leaving);
        layoutParts();
    };
    // With no animation or no screen to slide out, the closing steps run before this call returns.
    if (!animated || from == nullptr) {
        done(true);
        return;
    }
    const int width = m_container->width();
    QWidget* fromView = from->view();
    QWidget* toView = to->view();
    // At width 320 a push starts the new view at x 320 and sends the old one to -320; a pop starts
    // it at -320 and sends the old one to 320.
    toView->move(forward ? width : -width, 0);
    Animator::moveTo(fromView, QPoint(forward ? -width : width, 0), kSlideMs, this);
    // Only the incoming view's slide is remembered and carries the closing steps.
    m_transition = Animator::moveTo(toView, QPoint(0, 0), kSlideMs, this, done);
}

void NavigationController::finishTransition() {
    if (m_transition != nullptr) {
        for (ViewController* controller : m_stack) {
            if (controller->isViewLoaded()) {
                if (Animation* slide = Animator::runningFor(controller->view(), "pos")) {
                    slide->finish();
                }
            }
        }
        // Finishing a slide in the loop may already have run the closing steps and cleared
        // m_transition, so it is tested again.
        if (m_transition != nullptr) {
            m_transition->finish();
        }
    }
}

void NavigationController::viewWillAppear(bool animated) {
    m_appeared = true;
    if (ViewController* top = topViewController()) {
        placeView(top);
        updateBar();
        top->viewWillAppear(animated);
    }
}

void NavigationController::viewDidAppear(bool animated) {
    if (ViewController* top = topViewController()) {
        top->viewDidAppear(animated);
    }
}

void NavigationController::viewWillDisappear(bool animated) {
    // Ends a slide first, so its outstanding viewDidAppear comes before the top screen's
    // viewWillDisappear.
    finishTransition();
    if (ViewController* top = topViewController()) {
        top->viewWillDisappear(animated);
    }
}

void NavigationController::viewDidDisappear(bool animated) {
    // From here on, pushes and pops change the stack without appear calls until the next
    // viewWillAppear.
    m_appeared = false;
    if (ViewController* top = topViewController()) {
        top->viewDidDisappear(animated);
    }
}

bool NavigationController::shouldAutorotateToInterfaceOrientation(int orientation) {
    ViewController* top = topViewController();
    return top != nullptr ? top->shouldAutorotateToInterfaceOrientation(orientation)
                          : orientation == InterfaceOrientationPortrait;
}

void NavigationController::willRotateToInterfaceOrientation(int orientation, double duration) {
    // The slide's distances come from the container's old width, so it ends before the size
    // changes.
    finishTransition();
    if (ViewController* top = topViewController()) {
        top->willRotateToInterfaceOrientation(orientation, duration);
    }
}

void NavigationController::didRotateFromInterfaceOrientation(int fromOrientation) {
    // The bar takes the new orientation's height, 32 in landscape or 44 in portrait, before the
    // top screen is told.
    layoutParts();
    if (ViewController* top = topViewController()) {
        top->didRotateFromInterfaceOrientation(fromOrientation);
    }
}
