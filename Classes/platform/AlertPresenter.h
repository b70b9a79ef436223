#pragma once

class ActionSheetHandle;
class AlertViewHandle;

// Puts alert views and action sheets on screen. Showing never blocks: the presenter returns at
// once and later answers through the presentation's clickButtonAtIndex(). The program uses one
// presenter at a time: the window's in the application, a headless one in tests and until the
// application has set its own.
class AlertPresenter {
public:
    virtual ~AlertPresenter();

    virtual void showAlertView(AlertViewHandle* alertView) = 0;
    virtual void showActionSheet(ActionSheetHandle* actionSheet) = 0;

    static AlertPresenter* current();
    // Null restores the headless default. The presenter is not owned.
    static void setCurrent(AlertPresenter* presenter);
};
