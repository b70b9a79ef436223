#pragma once

class ActionSheetDelegate;
class AlertViewDelegate;

// What the main screen does once when its view loads, before the user does anything: one of
// the two questions, and the start-up download rule.
class MainScreenStartWork {
public:
    static constexpr int kNoQuestion = 0;
    static constexpr int kUpdateQuestion = 1;

    // The update question (an action sheet) for settings of an older build, else the one-time
    // rating question (an alert view); which one was asked.
    static int askStartQuestion(ActionSheetDelegate* sheetDelegate,
                                AlertViewDelegate* alertDelegate);
    // Whether the inbox is downloaded now; a one-time download is marked done.
    static bool startupDownloadWanted();
};
