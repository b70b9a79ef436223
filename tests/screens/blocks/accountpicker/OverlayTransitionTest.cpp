/*
 * Tests a container that fades in and out over its parent while show and hide requests may arrive
 * in the middle of a fade. A request starts a fade or, if one is running, decides what follows it,
 * and Animator::finishAll carries everything through to the end. The tests therefore look at the
 * state before and after that call.
 */
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/ui/Animator.h"
#include "screens/blocks/accountpicker/OverlayTransition.h"

namespace {
class OverlayTransitionTest : public ::testing::Test {
protected:
    OverlayTransitionTest() : container(new QWidget(&screen)), overlay(container) {
        Animator::setInstant(true);
        screen.resize(320, 460);
        screen.show();
    }
    ~OverlayTransitionTest() override { Animator::setInstant(false); }

    QWidget screen;
    QWidget* container;
    OverlayTransition overlay;
    // Declared last and so destroyed first. show makes it a child of the container, which would
    // otherwise delete this member when the screen goes.
    QWidget loading;
};

TEST_F(OverlayTransitionTest, ShowsAndHidesOverTheWholeScreen) {
    EXPECT_FALSE(container->isVisible());
    overlay.show(&loading, 250);
    EXPECT_TRUE(overlay.transitioning());
    EXPECT_TRUE(container->isVisible());
    EXPECT_EQ(container->geometry(), screen.rect());
    EXPECT_EQ(loading.parentWidget(), container);
    Animator::finishAll();
    EXPECT_FALSE(overlay.transitioning());
    EXPECT_DOUBLE_EQ(Animator::opacity(container), 1.0);

    overlay.hide(250);
    EXPECT_TRUE(container->isVisible()) << "it leaves when the fade ends";
    Animator::finishAll();
    EXPECT_FALSE(container->isVisible());
    EXPECT_FALSE(overlay.hiding());
    EXPECT_EQ(overlay.view(), nullptr);
}

TEST_F(OverlayTransitionTest, TheLastRequestDuringAFadeDecides) {
    struct Case {
        const char* name;
        std::vector<bool> requests;  // true: show, false: hide; the first starts the fade
        bool visibleAtEnd;
    };
    const Case cases[] = {
        {"show, then hide during the fade", {true, false}, false},
        {"show, hide, show during the fade", {true, false, true}, true},
        {"show twice", {true, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool show : c.requests) {
            if (show) {
                overlay.show(&loading, 250);
            } else {
                overlay.hide(250);
            }
        }
        EXPECT_TRUE(overlay.transitioning());
        // One call completes the running fade and whatever the last request still needs: for show
        // then hide, the fade-in ends and the container is hidden as well.
        Animator::finishAll();
        EXPECT_EQ(container->isVisible(), c.visibleAtEnd);
        EXPECT_FALSE(overlay.transitioning());
        // Back to hidden for the next case.
        overlay.hide(0);
        Animator::finishAll();
        ASSERT_FALSE(container->isVisible());
    }

    // A show during the fade-out keeps the container and what it shows.
    overlay.show(&loading, 250);
    Animator::finishAll();
    overlay.hide(250);
    // Arrives before the fade-out has ended, so the waiting removal must not take the view away.
    overlay.show(&loading, 250);
    Animator::finishAll();
    EXPECT_TRUE(container->isVisible());
    EXPECT_TRUE(loading.isVisible());
    EXPECT_DOUBLE_EQ(Animator::opacity(container), 1.0);
}
}  // namespace
