#pragma once

#include <QRectF>

class ViewController;

// The frames screens lay their content out in, by orientation and with or without the
// keyboard, and the orientation tests. The status bar's frame is read from the window at every
// call, in portrait coordinates.
class OrientationManager {
public:
    static bool isLandscape(const ViewController* controller);
    static bool isPortrait(const ViewController* controller);
    static double keyboardHeight(const ViewController* controller);

    static QRectF portraitFrame();
    static QRectF landscapeFrame();
    static QRectF portraitFrameWithKeyboardOn();
    static QRectF landscapeFrameWithKeyboardOn();

    // landscapeFrame when the controller is in landscape, else portraitFrame (two names, one
    // rule).
    static QRectF currentFrameForViewController(const ViewController* controller);
    static QRectF viewFrame(const ViewController* controller);

    // The same tests on the device's own orientation (the window's here).
    static bool isPortrait();
    static bool isLandscape();
    static double keyboardHeight();
};
