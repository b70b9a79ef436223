#pragma once

class NavigationController;
class QWidget;
class RotatingScrollView;
class ViewController;

// Wraps a screen's view in a 320 x 416 scroll view that dismisses the keyboard on a tap, and
// pushes the screen that way.
class ScrollViewManager {
public:
    static RotatingScrollView* generateScrollViewFromUIView(QWidget* view);
    static void loadScrollView(ViewController* controller, NavigationController* navigation);
};
