#pragma once

// The advertising component's environment, started once per launch. It never uses the
// location; the banners themselves are house ads from our own resources.
class AdEnvironment {
public:
    static void setLocationUse(bool use);
    static bool locationUse();
    static void start();
    static bool isStarted();
    // For tests.
    static void reset();
};
