// The conversation's layout: the bars above the keyboard, rotation, the text view's editing,
// and the picture viewer.
#include <QLabel>
#include <QPushButton>

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/textbox/ComposerTextBox.h"
#include "screens/blocks/textbox/PictureAttachment.h"
#include "screens/conversation/UserConversation.h"
#include "screens/conversation/UserMessageList.h"

namespace {
constexpr int kBarHeight = 40;
constexpr int kEditBarHeight = 44;
constexpr qreal kLandscapeMaxTVHeight = 70;
constexpr qreal kPortraitMaxTVHeight = 100;
}  // namespace

void UserConversation::layoutView() {
    QWidget* screen = view();
    const int width = screen->width();
    m_landscape = isLandscape();
    PhoneWindow* window = PhoneWindow::instance();
    const bool keyboardUp = window && window->isKeyboardUp();
    const int keyboard = keyboardUp ? PhoneWindow::keyboardHeightFor(interfaceOrientation()) : 0;
    const int bottom = qMax(kBarHeight, screen->height() - keyboard);
    int barHeight = 0;
    if (m_editing) {
        barHeight = kEditBarHeight;
        m_editBottomBar->setGeometry(0, bottom - barHeight, width, barHeight);
    } else if (!m_tvView->isHidden()) {
        barHeight = qMax(kBarHeight, m_tvView->height());
        m_tvView->setGeometry(0, bottom - barHeight, width, barHeight);
        m_sendBtn->setGeometry(width - 42, barHeight - 35, 40, 30);
        m_pictureBtn->setGeometry(4, barHeight - 35, 28, 30);
        m_counterView->setGeometry(width - 42, 2, 40, 16);
        m_counterLbl->resize(40, 16);
        const int thumb =
            m_pictureAttachment->hasThumbnail() ? PictureAttachment::kThumbnailSide : 0;
        m_msgTv->setGeometry(40 + thumb, 1, width - 80 - thumb, barHeight - 2);
        m_textBox->setScreenWidth(width);
        m_textBox->setMaxTVHeight(m_landscape ? kLandscapeMaxTVHeight : kPortraitMaxTVHeight);
    }
    m_accountView->setGeometry(0, 0, width, ConversationAccountView::kHeight);
    m_scrollView->setGeometry(0, 0, width, bottom - barHeight);
    const bool strip = !m_accountView->isHidden();
    m_scrollView->setContentInset(QMarginsF(0, strip ? ConversationAccountView::kHeight : 0, 0, 0));
    // With the keyboard up in landscape there is no room for the balloons.
    if (m_msgList) {
        m_msgList->setVisible(!(m_landscape && keyboardUp));
    }
    if (m_transitionView->isVisible()) {
        m_transitionView->setGeometry(screen->rect());
    }
    m_accountView->raise();
}

bool UserConversation::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}

void UserConversation::didRotateFromInterfaceOrientation(int) {
    if (!m_msgTv) {
        return;
    }
    layoutView();
    if (m_msgList) {
        m_msgList->redrawBalloons();
    }
}

void UserConversation::textViewDidBeginEditing(TextView*) {
    m_startEditBtn->setEnabled(false);
    m_counterView->show();
    layoutView();
    scrollToLastBalloon();
}

void UserConversation::textViewDidEndEditing(TextView*) {
    m_startEditBtn->setEnabled(true);
    layoutView();
}

bool UserConversation::shouldChangeTextInRange(TextView*, const TextRange& range,
                                               const QString& text) {
    switch (m_textBox->shouldChangeText(range.location, range.length, text)) {
        case ComposerTextRules::Edit::Send:
            sendMessage();
            return false;
        case ComposerTextRules::Edit::Refuse:
            return false;
        case ComposerTextRules::Edit::Accept:
            break;
    }
    return true;
}

void UserConversation::textViewDidChange(TextView*) {
    m_textBox->textViewDidChange();
}
void UserConversation::showPicture(const QImage& picture) {
    NavigationController* navigation = navigationController();
    if (picture.isNull() || !navigation) {
        return;
    }
    auto* viewer = new ViewController("PictureViewer");
    viewer->setTitle(qtTrId("Picture"));
    auto* image = new ImageView(QPixmap::fromImage(picture), viewer->view());
    image->setProperty("tag", PictureAttachment::kViewerImageTag);
    image->setObjectName("pictureView");
    const QSize size = picture.size().scaled(QSize(320, 400), Qt::KeepAspectRatio);
    image->setGeometry(QRect(QPoint((320 - size.width()) / 2, 20), size.boundedTo(picture.size())));
    navigationItem()->setBackBarButtonItem(
        new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, this));
    navigation->pushViewController(viewer, true);
}

bool UserConversation::isLandscape() const {
    return isLandscapeOrientation(interfaceOrientation());
}
