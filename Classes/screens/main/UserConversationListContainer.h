#pragma once

#include <QPointer>
#include <QString>

#include <memory>

#include "managers/InboxDownloadDelegate.h"
#include "platform/ActionSheetDelegate.h"
#include "platform/AlertViewDelegate.h"
#include "platform/ui/AdBannerDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/main/InboxRefreshing.h"
#include "screens/main/MainScreenPanes.h"

class AdBannerView;
class BarButtonItem;
class QWidget;
class Request;
class TabBar;
class UserConversationList;

// The main screen and the root of the navigation stack: the conversation list or one of the
// three panes (contacts, account, other settings), the title bar with the edit and compose
// buttons and the download spinner, the tab bar, and the banner. It downloads the inbox for
// everyone who asks (refreshMirvoIn), one download at a time in the process.
class UserConversationListContainer : public ViewController,
                                      public InboxRefreshing,
                                      public InboxDownloadDelegate,
                                      public ActionSheetDelegate,
                                      public AlertViewDelegate,
                                      public AdBannerDelegate {
    Q_OBJECT
public:
    // Tags of the tab bar's items.
    enum Tab { TabContacts = 1, TabAccount = 2, TabSocial = 3, TabSettings = 4, TabMessages = 5 };
    static constexpr int kBannerHeight = 53;
    // The banner sits right above the tab bar, at the view's height less 103.
    static constexpr int kBannerOffset = 103;

    explicit UserConversationListContainer(
        const QString& nibName = QStringLiteral("UserConversationListContainer"),
        QObject* parent = nullptr);
    ~UserConversationListContainer() override;

    // Downloads the inbox with the title spinner. While a download runs it only brings the
    // conversation list to the front: a second download would bring the same messages again.
    // Asked during this screen's own download, it downloads once more after that one succeeded,
    // with the new marker, so that a notification that came meanwhile is not left unanswered.
    void refreshMirvoIn() override;
    UserConversationList* mList() const;
    void refreshMirvoList();

    void setLoading(bool loading);
    bool isLoading() const { return m_loading; }
    void showConversationList();
    void hideAllViews();
    void initTabBarControllers();
    void showContactsSettings();
    void showAccountManager();
    void showSettingsPanel();
    void newMessageComposer();
    void showSocialUpdate();
    void showInviteView();
    void showCreditPanel();
    void toggleListEdit();
    void unselectTabBarItem();

    TabBar* tabBar() const { return m_tabBar; }
    QWidget* bottomBar() const { return m_bottomBar; }
    BarButtonItem* editBtn() const { return m_editBtn; }
    BarButtonItem* downloadBtn() const { return m_downloadBtn; }
    BarButtonItem* composeBtn() const { return m_composeBtn; }
    AdBannerView* bannerView() const { return m_bannerView; }
    const MainScreenPanes& panes() const { return m_panes; }
    // The shown pane or list: a tab's tag.
    int shownTab() const { return m_shownTab; }

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;
    void didRotateFromInterfaceOrientation(int fromOrientation) override;

    void didSelectItem(TabBar* tabBar, int tag);
    void clickedButtonAtIndex(ActionSheetHandle* actionSheet, int buttonIndex) override;
    void clickedButtonAtIndex(AlertViewHandle* alertView, int buttonIndex) override;
    QColor adBackgroundColor(AdBannerView* banner) override;

    // The inbox download's outcome.
    void requestSuccess(const Response& response) override;
    void messageError(int code) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeBanner();
    void layoutContent();
    void showTitleView();
    // The edit item at the left, compose and download at the right.
    void setTitleBarButtons();
    void clearTitleBar();
    void finishDownload();
    void pushFromFactory(const QString& name);

    QPointer<UserConversationList> m_list;
    BarButtonItem* m_editBtn = nullptr;
    BarButtonItem* m_downloadBtn = nullptr;
    BarButtonItem* m_composeBtn = nullptr;
    TabBar* m_tabBar = nullptr;
    QWidget* m_bottomBar = nullptr;
    QWidget* m_content = nullptr;
    MainScreenPanes m_panes;
    int m_alertQuestionCode = 0;
    AdBannerView* m_bannerView = nullptr;
    std::shared_ptr<Request> m_download;
    bool m_downloading = false;
    bool m_downloadAgain = false;
    bool m_loading = false;
    int m_shownTab = TabMessages;
};
