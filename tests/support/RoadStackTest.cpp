/*
 * Adds a navigation stack to a road and opens screens on it by their factory name.
 */
#include "support/RoadStackTest.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"

void RoadStackTest::TearDown() {
    // Alerts are answered first, while the screens that raised them still exist.
    answerAlerts();
    closeStack();
    RoadTest::TearDown();
}

ViewController* RoadStackTest::pushScreen(const QString& name, bool animated) {
    ViewController* screen = ScreenFactory::create(name);
    EXPECT_NE(screen, nullptr) << name.toStdString();
    if (screen != nullptr) {
        navigation->pushViewController(screen, animated);
        settle();
    }
    return screen;
}
