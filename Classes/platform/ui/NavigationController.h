#pragma once

#include <QList>
#include <QPointer>

#include "platform/ui/Animation.h"
#include "platform/ui/ViewController.h"

class NavigationBar;

// The one stack of screens, with its bar. The top screen fills the area under the bar. Pushes
// and pops call the disappear and appear steps of the screens concerned, in the platform's order,
// and hand every screen that leaves the stack to the rule that deletes it once nothing it waits
// for is in flight.
class NavigationController : public ViewController {
    Q_OBJECT
public:
    static constexpr int kSlideMs = 350;

    explicit NavigationController(ViewController* root = nullptr, QObject* parent = nullptr);
    ~NavigationController() override;

    void pushViewController(ViewController* controller, bool animated);
    // The popped screen, or null at the root. It is deleted later by the rule above.
    ViewController* popViewControllerAnimated(bool animated);
    QList<ViewController*> popToRootViewControllerAnimated(bool animated);
    QList<ViewController*> popToViewController(ViewController* controller, bool animated);

    QList<ViewController*> viewControllers() const { return m_stack; }
    ViewController* topViewController() const;
    // The screen on show; with no modal screens in this system, the top one.
    ViewController* visibleViewController() const { return topViewController(); }
    ViewController* firstViewController() const;
    // The screen under the top one, or null.
    ViewController* secondLastViewController() const;

    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated = false);
    NavigationBar* navigationBar();

    // A push or pop is sliding now.
    bool isTransitioning() const { return m_transition != nullptr; }

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;
    void willRotateToInterfaceOrientation(int orientation, double duration) override;
    void didRotateFromInterfaceOrientation(int fromOrientation) override;

protected:
    void loadView() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void transition(ViewController* from, ViewController* to, bool forward, bool animated,
                    const QList<ViewController*>& leaving);
    void finishTransition();
    void layoutParts();
    void placeView(ViewController* controller);
    void updateBar();
    void release(const QList<ViewController*>& leaving);

    QList<ViewController*> m_stack;
    NavigationBar* m_bar = nullptr;
    QWidget* m_container = nullptr;
    bool m_barHidden = false;
    bool m_appeared = false;
    QPointer<Animation> m_transition;
};
