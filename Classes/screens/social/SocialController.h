#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

#include "managers/SocialPostDelegate.h"
#include "model/SocialService.h"
#include "platform/ui/ViewController.h"
#include "screens/blocks/textbox/PictureAttachmentHost.h"
#include "screens/blocks/textbox/TextBoxBar.h"
#include "screens/social/SocialPostRules.h"

class ActivityIndicator;
class BarButtonItem;
class ComposerTextBox;
class ContactBalloon;
class Label;
class PictureAttachment;
class QLabel;
class QPushButton;
class Request;
class TextView;

// Writes a status text, with at most one picture, and posts it to every active social
// network. After a post that some networks refused, the next one goes only to the others.
class SocialController : public ViewController,
                         public SocialPostDelegate,
                         public PictureAttachmentHost {
    Q_OBJECT
public:
    static constexpr int kPostDelayMs = 100;
    static constexpr qreal kPortraitMaxTVHeight = TextBoxBar::kPortraitMaxTVHeight;
    static constexpr qreal kLandscapeMaxTVHeight = TextBoxBar::kLandscapeMaxTVHeight;

    explicit SocialController(const QString& nibName = QStringLiteral("SocialController"),
                              QObject* parent = nullptr);
    ~SocialController() override;

    // Widgets, for the layout and for tests.
    TextView* msgTv();
    QLabel* counterLbl() const;
    QPushButton* sendBtn() const { return m_sendBtn; }
    QPushButton* servicesBtn() const { return m_servicesBtn; }
    QPushButton* pictureBtn() const { return m_pictureBtn; }
    BarButtonItem* deleteBtn() const { return m_deleteBtn; }
    QWidget* servicesLblView() const { return m_servicesLblView; }
    QList<ContactBalloon*> balloons() const { return m_balloons; }
    ComposerTextBox* textBox() const { return m_textBox; }
    PictureAttachment* pictureAttachment() const { return m_pictureAttachment; }

    int currentMaxLength() const { return m_currentMaxLenght; }
    const SocialPostRules::Results& sendResults() const { return m_sendResults; }
    const QList<SocialServicePtr>& serviceList() const { return m_serviceList; }
    QString finalText() const { return m_finalText; }
    bool isSending() const { return m_sending; }
    bool showConfigurationView() const { return m_showConfigurationView; }

    void buttonTouched(QObject* button);
    void deleteContent();
    void startSending(const QString& text);
    void sendUpdate();
    void updateCounterValue();
    void setTitleLoading(bool loading);
    void showServicesConfiguration();
    void showImagePicker();
    void removePicture();
    void toPortrait();
    void toLandscape();

    // SocialPostDelegate.
    void socialMessageSent(const Response& response) override;
    void socialMessageErrorWithResponse(const Response* response) override;
    void socialMessageWithheld() override;
    void userMustConfigureServices() override;

    // PictureAttachmentHost: a post may always carry a picture.
    void dismissKeyboardForPicture() override;
    void setPicture(const QImage& picture) override { m_picture = picture; }
    QImage picture() const override { return m_picture; }
    void picturePicked() override;
    ViewController* pictureController() override { return this; }

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // The text goes into the stored draft, as on leaving.
    void applicationWillTerminate() override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;
    void didRotateFromInterfaceOrientation(int fromOrientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    bool isLandscape() const;
    void layoutView();
    // Balloons and limit from the active networks and the results.
    void updateServices();
    void clearResults();
    void finishSending();
    void pushWithBack(ViewController* screen);
    // The user changed the text.
    void textEdited();
    void saveDraft();

    TextBoxBar* m_textBar = nullptr;
    // The bar's, named here for the code that uses them most.
    QWidget* m_tvView = nullptr;
    TextView* m_msgTv = nullptr;
    Label* m_toLbl = nullptr;
    QWidget* m_servicesLblView = nullptr;
    QPushButton* m_sendBtn = nullptr;
    QPushButton* m_servicesBtn = nullptr;
    QPushButton* m_pictureBtn = nullptr;
    BarButtonItem* m_deleteBtn = nullptr;
    QPointer<ActivityIndicator> m_loading;
    ComposerTextBox* m_textBox = nullptr;
    PictureAttachment* m_pictureAttachment = nullptr;
    QList<ContactBalloon*> m_balloons;

    QImage m_picture;
    int m_currentMaxLenght = SocialPostRules::kNoNetworkLimit;
    bool m_showConfigurationView = false;
    QString m_finalText;
    QList<SocialServicePtr> m_serviceList;
    SocialPostRules::Results m_sendResults;
    // The box's text when the results were made: another text clears them.
    QString m_resultsText;
    bool m_sending = false;
    std::shared_ptr<Request> m_request;
};
