#pragma once

#include <QObject>
#include <QPointer>

#include "managers/AddressBookAnalysisDelegate.h"
#include "platform/ActionSheetDelegate.h"

#include "platform/ui/ActivityIndicator.h"
#include "screens/setup/BlackLoadingView.h"
class ViewController;
class QWidget;

// The address-book analysis behind its question and the dark overlay, as the settings menu and
// the settings tab run it: a confirm while the overlay's fade runs is ignored; the request goes
// 0.5 s after the fade starts and the overlay leaves 1.0 s after the answer.
class AddressBookAnalysisRun : public QObject,
                               public ActionSheetDelegate,
                               public AddressBookAnalysisDelegate {
    Q_OBJECT
public:
    static constexpr int kFadeMs = 750;
    static constexpr int kStartDelayMs = 500;
    static constexpr int kRemoveDelayMs = 1000;

    // The overlay covers `covered`; the spinner shows in the title of `titleOwner`.
    AddressBookAnalysisRun(ViewController* titleOwner, QWidget* covered, QObject* parent);
    ~AddressBookAnalysisRun() override;

    // Asks the question in the given view (null: the window).
    void ask(QObject* inView);
    bool transitioning() const { return m_transitioning; }
    bool isRunning() const { return m_running; }
    BlackLoadingView* loadingView() const { return m_loadingView; }

    void clickedButtonAtIndex(ActionSheetHandle* actionSheet, int buttonIndex) override;
    void addressBookAnalized(int members, const QString& names) override;
    void abAnalysisError(int code) override;

private:
    void start();
    void answered();
    void cancelAnimation();
    void stopSpinner();

    QPointer<ViewController> m_titleOwner;
    QPointer<QWidget> m_covered;
    QPointer<BlackLoadingView> m_loadingView;
    QPointer<ActivityIndicator> m_loading;
    bool m_transitioning = false;
    bool m_running = false;
};
