/*
 * Names the orientation numbers and sorts them into landscape and portrait.
 */
#pragma once

// The handset's interface orientations, by their platform numbers.
enum InterfaceOrientation {
    InterfaceOrientationPortrait = 1,
    InterfaceOrientationPortraitUpsideDown = 2,
    InterfaceOrientationLandscapeRight = 3,
    InterfaceOrientationLandscapeLeft = 4,
};

// Takes a plain int; a number outside the four, such as 0, is neither landscape nor portrait, so
// one test is not the opposite of the other.
inline bool isLandscapeOrientation(int orientation) {
    return orientation == InterfaceOrientationLandscapeRight ||
           orientation == InterfaceOrientationLandscapeLeft;
}

inline bool isPortraitOrientation(int orientation) {
    return orientation == InterfaceOrientationPortrait ||
           orientation == InterfaceOrientationPortraitUpsideDown;
}
