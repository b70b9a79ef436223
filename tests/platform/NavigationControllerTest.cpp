/*
 * Drives a navigation stack, its bar and owner-bound timers through real widgets. Recording
 * screens append their life-cycle calls to a journal held by the fixture. step() empties that
 * journal, runs an action, brings animations and pending events to an end and returns the lines as
 * one string, so a test can compare a whole sequence of calls at once. A screen also writes when
 * it is destroyed, so the journal has to outlive each screen made from it.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/Timers.h"
#include "support/Screenshot.h"

namespace {
// Writes every life-cycle step into a shared journal as "<name>.<step>".
class RecordingScreen : public ViewController {
public:
    // The journal name doubles as the title, which is why the bar's back button and title label
    // can be checked against "root" or "b".
    RecordingScreen(const QString& name, QStringList* journal) : m_journal(journal), m_name(name) {
        setTitle(name);
    }
    ~RecordingScreen() override { note("deleted"); }

    void viewWillAppear(bool) override { note("willAppear"); }
    void viewDidAppear(bool) override { note("didAppear"); }
    void viewWillDisappear(bool) override { note("willDisappear"); }
    void viewDidDisappear(bool) override { note("didDisappear"); }

protected:
    void viewDidLoad() override { note("didLoad"); }

private:
    void note(const QString& step) { m_journal->append(m_name + "." + step); }

    // Borrowed, not owned: the destructor still appends through it.
    QStringList* m_journal;
    QString m_name;
};

// The bool belongs to the TEST_P alone. The TEST_F cases on this fixture pass their own animated
// flags and must not call GetParam(), which has no value there.
class NavigationTest : public ::testing::TestWithParam<bool> {
protected:
    // The switch is static and so shared by the whole test program; TearDown puts it back to false
    // for the tests that follow.
    void SetUp() override { Animator::setInstant(true); }
    void TearDown() override { Animator::setInstant(false); }

    // Runs a step and gives the journal lines it wrote, with animations run to their end.
    std::string step(const std::function<void()>& work) {
        // Drops what earlier calls wrote, including those made outside step(), so the result
        // covers this action alone.
        journal.clear();
        work();
        // Has to come before the journal is read: the "did" calls and the "deleted" lines of an
        // animated change may be written only once the transition has ended and the event loop has
        // run.
        Animator::finishAll();
        TestSupport::settle();
        return journal.join(" ").toStdString();
    }

    // Made without a parent. The navigation controller it is handed to takes it over, as the
    // "deleted" lines after a pop show.
    RecordingScreen* screen(const QString& name) { return new RecordingScreen(name, &journal); }

    QStringList journal;
};
}  // namespace

TEST_P(NavigationTest, PushPopAndPopToRootCallTheLifeCycleInOrder) {
    const bool animated = GetParam();
    PhoneWindow window;
    auto* nav = new NavigationController(screen("root"));
    window.setRootViewController(nav);

    // Setting the root on the window loads nothing yet; the view loads when the window is shown,
    // just before it appears.
    EXPECT_EQ(step([&] { window.makeKeyAndVisible(); }),
              "root.didLoad root.willAppear root.didAppear");

    ViewController* a = screen("a");
    // The new screen loads inside the push, after the old one is told it will go. Both "did" calls
    // come last, the leaving screen first.
    EXPECT_EQ(step([&] { nav->pushViewController(a, animated); }),
              "root.willDisappear a.didLoad a.willAppear root.didDisappear a.didAppear");
    EXPECT_EQ(nav->topViewController(), a);
    EXPECT_EQ(nav->navigationBar()->backButton()->text(), "root");

    ViewController* b = screen("b");
    step([&] { nav->pushViewController(b, animated); });
    // The stack is now root, a, b, so the second last is a.
    EXPECT_EQ(nav->secondLastViewController(), a);
    EXPECT_EQ(nav->visibleViewController(), b);
    EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), "b");

    // There is no second "a.didLoad": a covered screen keeps its view. The popped screen is
    // deleted only after the one below has appeared.
    EXPECT_EQ(step([&] { nav->popViewControllerAnimated(animated); }),
              "b.willDisappear a.willAppear b.didDisappear a.didAppear b.deleted");

    step([&] { nav->pushViewController(screen("c"), animated); });
    // The screen in the middle leaves without appearing.
    EXPECT_EQ(step([&] { nav->popToRootViewControllerAnimated(animated); }),
              "c.willDisappear root.willAppear c.didDisappear root.didAppear a.deleted c.deleted");
    EXPECT_EQ(nav->viewControllers().size(), 1);
    EXPECT_FALSE(nav->navigationBar()->backButton()->isVisible());
    // The root cannot be popped: the call returns null when it is the only screen left.
    EXPECT_EQ(nav->popViewControllerAnimated(animated), nullptr);
}

// Bool() yields false and true, so the same strings must hold with and without animation.
INSTANTIATE_TEST_SUITE_P(AnimatedOrNot, NavigationTest, ::testing::Bool());

TEST_F(NavigationTest, RootLoadsOnlyWhenFirstShown) {
    PhoneWindow window;
    auto* root = screen("root");
    auto* nav = new NavigationController(root);
    window.setRootViewController(nav);
    // A first start covers the root with the wizard before the window shows.
    nav->pushViewController(screen("wizard"), false);
    nav->setNavigationBarHidden(true, false);
    EXPECT_EQ(step([&] { window.makeKeyAndVisible(); }),
              "wizard.didLoad wizard.willAppear wizard.didAppear");
    // The push covered the root before the window was shown, so its view was never asked for.
    EXPECT_FALSE(root->isViewLoaded());
    EXPECT_FALSE(nav->navigationBar()->isVisible());

    const std::string popped = step([&] { nav->popViewControllerAnimated(false); });
    // rfind with position 0 can match only at the start, so this is a "begins with" check; the
    // lines after the root's willAppear are left open.
    EXPECT_EQ(popped.rfind("wizard.willDisappear root.didLoad root.willAppear", 0), 0u) << popped;
}

TEST_F(NavigationTest, ScreenWithWorkInFlightOutlivesItsPop) {
    PhoneWindow window;
    auto* nav = new NavigationController(screen("root"));
    window.setRootViewController(nav);
    window.makeKeyAndVisible();

    // A QPointer turns null when its object is deleted, which lets the test watch for the deletion
    // without touching freed memory.
    QPointer<ViewController> sending = screen("sending");
    nav->pushViewController(sending, false);
    // Two separate holds are placed on the screen: the work counter here and the life of the
    // request object below. It may go only when both have ended.
    sending->beginWork();
    auto* request = new QObject;
    sending->keepAliveWhile(request);

    step([&] { nav->popViewControllerAnimated(false); });
    ASSERT_NE(sending, nullptr);
    // Off the stack at once, though still alive.
    EXPECT_EQ(sending->navigationController(), nullptr);
    sending->endWork();
    // An empty step just runs the event loop, so that a deletion already due would happen before
    // the next check.
    step([] {});
    ASSERT_NE(sending, nullptr) << "the request is still running";
    // Destroying the request releases the last hold; no call on the screen itself is needed.
    delete request;
    step([] {});
    EXPECT_EQ(sending, nullptr);
}

TEST_F(NavigationTest, PushedBackBeforeDeletionStays) {
    PhoneWindow window;
    auto* nav = new NavigationController(screen("root"));
    window.setRootViewController(nav);
    window.makeKeyAndVisible();
    QPointer<ViewController> again = screen("again");
    nav->pushViewController(again, false);
    // No event loop runs between this pop and the push after it, so the deletion due after the pop
    // is still open when the screen comes back. The empty step then gives it the chance to strike.
    nav->popViewControllerAnimated(false);
    nav->pushViewController(again, false);
    step([] {});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(nav->topViewController(), again);
}

TEST_F(NavigationTest, BackButtonTitles) {
    NavigationItem titled;
    titled.setTitle("Inbox");
    NavigationItem untitled;
    NavigationItem withBack;
    withBack.setTitle("Ignored");
    withBack.setBackBarButtonItem(new BarButtonItem("Cancel"));
    // The back text is chosen in this order: the title of the item's own back button, then the
    // item's title, then "Back".
    EXPECT_EQ(NavigationBar::backTitleFor(&titled), "Inbox");
    EXPECT_EQ(NavigationBar::backTitleFor(&untitled), "Back");
    EXPECT_EQ(NavigationBar::backTitleFor(&withBack), "Cancel");

    // A name with "&" shows as it stands, not as a shortcut marker.
    NavigationBar bar;
    bar.resize(320, 44);
    NavigationItem top;
    titled.setTitle("Tom & Jerry");
    // The first item is the one on show, the second the one below it, whose title labels the back
    // button.
    bar.setItems(&top, &titled);
    // Qt reads a single "&" in button text as a shortcut marker and draws "&&" as one.
    EXPECT_EQ(bar.backButton()->text(), "Tom && Jerry");

    // Names that look like markup show in the tooltips as they stand.
    for (const QString& name : {QString("<b>Tom</b>"), QString("<img src=x>Jerry")}) {
        titled.setTitle(name);
        top.setTitle(name);
        bar.setItems(&top, &titled);
        for (const QString& tip : {bar.backButton()->toolTip(), bar.titleLabel()->toolTip()}) {
            QTextDocument shown;
            // Qt renders a tooltip that looks like markup as rich text. Read as HTML, an unescaped
            // "<b>Tom</b>" would come back as "Tom", so equality with the name shows that it was
            // escaped.
            shown.setHtml(tip);
            EXPECT_EQ(shown.toPlainText(), name);
        }
    }
}

TEST_F(NavigationTest, BarItemsAndBackButtonAct) {
    PhoneWindow window;
    auto* nav = new NavigationController(screen("root"));
    window.setRootViewController(nav);
    window.makeKeyAndVisible();
    auto* top = screen("top");
    auto* compose = new BarButtonItem(BarButtonItem::SystemItemCompose);
    int tapped = 0;
    QObject::connect(compose, &BarButtonItem::triggered, [&](BarButtonItem* item) {
        EXPECT_EQ(item, compose);
        ++tapped;
    });
    top->navigationItem()->setRightBarButtonItem(compose);
    step([&] { nav->pushViewController(top, true); });

    NavigationBar* bar = nav->navigationBar();
    ASSERT_TRUE(bar->rightButton()->isVisible());
    EXPECT_FALSE(bar->rightButton()->icon().isNull());
    QTest::mouseClick(bar->rightButton(), Qt::LeftButton);
    EXPECT_EQ(tapped, 1);
    // The item is changed after its button is on the bar, so the button has to follow it: the
    // second click leaves the count at 1.
    compose->setEnabled(false);
    QTest::mouseClick(bar->rightButton(), Qt::LeftButton);
    EXPECT_EQ(tapped, 1);

    // Set while the screen is on top, so the bar must change without a new push or pop.
    top->navigationItem()->setLeftBarButtonItem(new BarButtonItem(BarButtonItem::SystemItemEdit));
    EXPECT_FALSE(bar->backButton()->isVisible()) << "a left item takes the back button's place";
    EXPECT_EQ(bar->leftButton()->text(), "Edit");
    top->navigationItem()->setLeftBarButtonItem(nullptr);
    ASSERT_TRUE(bar->backButton()->isVisible());
    // A screen that waits shows a spinner in place of its title.
    auto* spinner = new ActivityIndicator;
    spinner->startAnimating();
    top->navigationItem()->setTitleView(spinner);
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_FALSE(bar->titleLabel()->isVisible());
    // Two pixels of slack cover the rounding of integer centres.
    EXPECT_NEAR(spinner->geometry().center().x(), bar->width() / 2, 2);
    TestSupport::saveScreenshot(&window, "navigation-spinner");
    top->navigationItem()->setTitleView(nullptr);
    EXPECT_TRUE(bar->titleLabel()->isVisible());
    step([&] { QTest::mouseClick(bar->backButton(), Qt::LeftButton); });
    EXPECT_EQ(nav->viewControllers().size(), 1);
    TestSupport::saveScreenshot(&window, "navigation-root");
}

TEST(Timers, OwnerGoneMeansNoFire) {
    // Each timer adds its own power of ten, so the sum tells which ones fired: 11 would mean the
    // dead owner's did, 110 the cancelled one.
    int fired = 0;
    auto* owner = new QObject;
    auto* kept = new QObject;
    Timers::singleShot(10, owner, [&] { fired += 1; });
    Timers::singleShot(10, kept, [&] { fired += 10; });
    // The returned timer may be deleted by the caller, which cancels the call.
    QTimer* cancelled = Timers::singleShot(10, kept, [&] { fired += 100; });
    delete owner;
    delete cancelled;
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired >= 10; }, 3000));
    // All three were due after 10 ms; the extra wait lets a wrong one fire late and spoil the sum.
    QTest::qWait(40);
    EXPECT_EQ(fired, 10);
    delete kept;
}
