#pragma once

#include <QString>

// Renders a screen by its interface-file name in the phone window, offscreen, to PNG files:
// FILE in portrait and FILE with "-landscape" before its suffix in landscape (when the screen
// turns). The screen is pushed over the main screen as the program would show it.
class ScreenshotRenderer {
public:
    // False, with the reason in *error, when the name is unknown or a file cannot be written.
    static bool render(const QString& screenName, const QString& file, QString* error);
    static QString landscapeFile(const QString& file);

private:
    static bool renderScreens(const QString& screenName, const QString& file, QString* error);
};
