/*
 * Works out layout frames from a fixed height for each orientation, less the status bar and, where
 * asked, the keyboard. Calls that take a controller use its orientation and fall back to the
 * window's when it is null; those without one ask the window directly.
 */
#include "platform/ui/OrientationManager.h"

#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ViewController.h"

namespace {
int orientationOf(const ViewController* controller) {
    return controller != nullptr ? controller->interfaceOrientation()
                                 : PhoneWindow::currentOrientation();
}

// The keyboard-on heights are kept in single precision, as the frames of the handset are.
QRectF withKeyboard(const QRectF& frame, double keyboard) {
    // A frame 416 high with a keyboard of 215 comes out 201 high, with its origin at 0, 0.
    const float height = float(double(frame.height()) - keyboard);
    return QRectF(0, 0, frame.width(), double(height));
}
}  // namespace

bool OrientationManager::isLandscape(const ViewController* controller) {
    return isLandscapeOrientation(orientationOf(controller));
}

bool OrientationManager::isPortrait(const ViewController* controller) {
    return isPortraitOrientation(orientationOf(controller));
}

double OrientationManager::keyboardHeight(const ViewController* controller) {
    return isLandscape(controller) ? 162.0 : 215.0;
}

QRectF OrientationManager::portraitFrame() {
    // A hidden status bar has an empty frame, which leaves the full 436; one 20 high leaves 416.
    return QRectF(0, 0, 320, 436 - PhoneWindow::currentStatusBarFrame().height());
}

QRectF OrientationManager::landscapeFrame() {
    // In landscape the window's status bar frame has its thickness in the width; its height is the
    // window's long side.
    return QRectF(0, 0, 480, 288 - PhoneWindow::currentStatusBarFrame().width());
}

QRectF OrientationManager::portraitFrameWithKeyboardOn() {
    // The keyboard height is fixed to match the frame asked for, not read from the current
    // orientation.
    return withKeyboard(portraitFrame(), 215.0);
}

QRectF OrientationManager::landscapeFrameWithKeyboardOn() {
    return withKeyboard(landscapeFrame(), 162.0);
}

QRectF OrientationManager::currentFrameForViewController(const ViewController* controller) {
    return isLandscape(controller) ? landscapeFrame() : portraitFrame();
}

QRectF OrientationManager::viewFrame(const ViewController* controller) {
    return currentFrameForViewController(controller);
}

bool OrientationManager::isPortrait() {
    return isPortraitOrientation(PhoneWindow::currentOrientation());
}

bool OrientationManager::isLandscape() {
    return isLandscapeOrientation(PhoneWindow::currentOrientation());
}

double OrientationManager::keyboardHeight() {
    return isLandscape() ? 162.0 : 215.0;
}
