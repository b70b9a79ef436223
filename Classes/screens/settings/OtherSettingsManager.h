#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include "managers/CreditDelegate.h"
#include "managers/NotificationStatusDelegate.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/blocks/editor/EditorSelectionDelegate.h"
#include "screens/blocks/editor/EditorSwitchDelegate.h"
#include "screens/main/TabPane.h"

#include "platform/ui/ActivityIndicator.h"
class AddressBookAnalysisRun;
class MirvoEditorTable;
class Switch;

// The main screen's settings tab: receive now and the start-up download, the credit (shown,
// transferred, bought), push or ring announcements, the country code, the anti-spam filter,
// the address-book analysis, the services update, the information page and the version. It
// asks for the credit and the announcement status when it loads.
class OtherSettingsManager : public ViewController,
                             public TabPane,
                             public EditorSelectionDelegate,
                             public EditorSwitchDelegate,
                             public CreditDelegate,
                             public NotificationStatusDelegate,
                             public TextFieldDelegate {
    Q_OBJECT
public:
    static constexpr int kCountryCodeTag = 15;
    static constexpr int kPushSwitchTag = 1001;
    static constexpr int kBuzzSwitchTag = 1002;
    static constexpr char kVersion[] = "2.4.2";

    explicit OtherSettingsManager(const QString& nibName = QStringLiteral("OtherSettings"),
                                  QObject* parent = nullptr);
    ~OtherSettingsManager() override;

    MirvoEditorTable* editorTable() const { return m_editorTable; }
    Switch* downloadSwitch() const { return m_downloadSwitch; }
    ActivityIndicator* loading() const { return m_loading; }
    QString creditValueText() const { return m_creditValue; }
    bool hasNotificationStatus() const { return m_originalStatus >= 0; }
    const QStringList& availableNumbers() const { return m_availableNumbers; }
    const QStringList& availableNumbersRetry() const { return m_availableNumbersRetry; }
    AddressBookAnalysisRun* analysis() const { return m_analysis; }

    void buildEditorTable();
    void cellSelected(int cellTag) override;
    void valueChanged(Switch* sender) override;

    void creditValue(const QString& credit) override;
    void creditRequestFailed() override;
    void creditRequestWithheld() override;
    void notificationStatusUpdate(const Response& response) override;
    void notificationStatusError(int code) override;

    void textFieldDidBeginEditing(TextField* field) override;
    void textFieldDidEndEditing(TextField* field) override;
    bool textFieldShouldReturn(TextField* field) override;

    void viewDidAppear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void viewWillDisappear(bool animated) override;
    void didRotateFromInterfaceOrientation(int fromOrientation) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void push(ViewController* screen, bool backButton);
    void askCredit(bool popup);
    // shown: the tab is on screen now.
    void askCreditIfChanged(bool shown);
    void stopLoading();
    void openBuyCredit();
    void openInfo();
    void chooseNotificationType(int type);
    // Rebuilt after the current event: a switch's own action must not lose its cell.
    void rebuildLater();
    void endEditing();
    // Whether push is shown as chosen: the service's status once known, else the setting.
    bool pushChosen() const;

    MirvoEditorTable* m_editorTable = nullptr;
    // The screen's own: a cell only borrows it while its row shows.
    QPointer<Switch> m_downloadSwitch;
    QPointer<ActivityIndicator> m_loading;
    AddressBookAnalysisRun* m_analysis = nullptr;
    QString m_creditValue;
    bool m_showCreditPopup = false;
    int m_creditRequests = 0;
    // The credit changes counted when the credit was last asked for.
    quint64 m_creditAskedAt = 0;
    QString m_mirvoFreeNumber;
    QString m_mirvoClassicNumber;
    // -1 until a status reply has arrived.
    int m_originalStatus = -1;
    QStringList m_availableNumbers;
    QStringList m_availableNumbersRetry;
    QString m_prevCCCode;
    bool m_rebuildPending = false;
    bool m_statusRequested = false;
};
