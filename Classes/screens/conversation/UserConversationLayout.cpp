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
#include "screens/blocks/textbox/TextBoxBar.h"
#include "screens/conversation/UserConversation.h"
#include "screens/conversation/UserMessageList.h"

namespace {
constexpr int kEditBarHeight = 44;
}  // namespace

// One bar at most takes height: the edit bar while editing, else the text bar unless it is hidden,
// else none. The scroll view ends where that bar begins. With bottom at 400 in edit mode, the bar
// runs from 356 to 400 and the scroll view is 356 high.
void UserConversation::layoutView() {
    QWidget* screen = view();
    const int width = screen->width();
    m_landscape = isLandscape();
    PhoneWindow* window = PhoneWindow::instance();
    const bool keyboardUp = window && window->isKeyboardUp();
    const int bottom = TextBoxBar::bottomOn(screen, interfaceOrientation());
    int barHeight = 0;
    if (m_editing) {
        barHeight = kEditBarHeight;
        m_editBottomBar->setGeometry(0, bottom - barHeight, width, barHeight);
    } else if (!m_tvView->isHidden()) {
        barHeight = m_textBar->layout(width, bottom, m_landscape);
    }
    m_accountView->setGeometry(0, 0, width, ConversationAccountView::kHeight);
    m_scrollView->setGeometry(0, 0, width, bottom - barHeight);
    const bool strip = !m_accountView->isHidden();
    // The scroll view starts at 0, beneath the account strip, so the inset pushes the first
    // balloon below a strip that is showing.
    m_scrollView->setContentInset(QMarginsF(0, strip ? ConversationAccountView::kHeight : 0, 0, 0));
    // With the keyboard up in landscape there is no room for the balloons.
    if (m_msgList) {
        m_msgList->setVisible(!(m_landscape && keyboardUp));
    }
    if (m_transitionView->isVisible()) {
        m_transitionView->setGeometry(screen->rect());
    }
    // The strip and the scroll view share the top of the screen, so the strip has to stay in
    // front.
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

// Layout comes before the scroll: the scroll view must already have its new height for the last
// balloon to land above the bar.
void UserConversation::textViewDidBeginEditing() {
    m_startEditBtn->setEnabled(false);
    m_textBar->counterView()->show();
    layoutView();
    scrollToLastBalloon();
}

void UserConversation::textViewDidEndEditing() {
    m_startEditBtn->setEnabled(true);
    layoutView();
}

void UserConversation::showPicture(const QImage& picture) {
    NavigationController* navigation = navigationController();
    // Checked before the viewer is created, so an early return leaves no viewer without an owner.
    if (picture.isNull() || !navigation) {
        return;
    }
    auto* viewer = new ViewController("PictureViewer");
    viewer->setTitle(qtTrId("Picture"));
    auto* image = new ImageView(QPixmap::fromImage(picture), viewer->view());
    image->setProperty("tag", PictureAttachment::kViewerImageTag);
    image->setObjectName("pictureView");
    // Fitted into 320 by 400 and centred across 320: a 600 by 1200 picture becomes 200 by 400 at x
    // 60. The bound below stops a small picture from being enlarged past its own size.
    const QSize size = picture.size().scaled(QSize(320, 400), Qt::KeepAspectRatio);
    image->setGeometry(QRect(QPoint((320 - size.width()) / 2, 20), size.boundedTo(picture.size())));
    navigationItem()->setBackBarButtonItem(
        new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, this));
    navigation->pushViewController(viewer, true);
}

bool UserConversation::isLandscape() const {
    return isLandscapeOrientation(interfaceOrientation());
}

// Null until the text bar exists, so callers must check; the same holds for counterLabel.
QPushButton* UserConversation::pictureButton() const {
    return m_textBar ? m_textBar->pictureButton() : nullptr;
}

QLabel* UserConversation::counterLabel() const {
    return m_textBar ? m_textBar->counterLabel() : nullptr;
}
