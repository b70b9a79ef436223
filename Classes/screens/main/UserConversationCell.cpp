/*
 * Builds and fills one row of the conversation list. The text comes from the message store in
 * initLayout, while the update methods change single labels afterwards and keep a message count in
 * memory, so the count stays right only if each stored change is reported once. A tap pushes the
 * conversation screen first and loads its messages from a timer, with m_conv carrying the pushed
 * screen from onClick to loadMessageList.
 */
#include "screens/main/UserConversationCell.h"

#include <QLabel>
#include <QPushButton>

#include "managers/MessageManager.h"
#include "platform/Clock.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/Timers.h"
#include "screens/conversation/UserConversation.h"
#include "screens/conversation/UserMessageList.h"
#include "screens/main/RelativeDateText.h"
#include "screens/main/UserConversationList.h"

namespace {
QFont systemFont(int size, bool bold) {
    QFont font;
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QFont& font, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    // Names and message texts come from outside, so plain text keeps anything that looks like
    // markup from being rendered.
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    // A palette, not a style sheet: a style sheet per label makes every new cell parse and
    // polish its own, a good part of a first frame of the list.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    return label;
}
}  // namespace

UserConversationCell::UserConversationCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(TableViewCell::StyleDefault, reuseIdentifier, parent) {
    QWidget* content = contentView();
    m_titleLabel = makeLabel(content, "titleLabel", systemFont(18, true), Qt::black);
    m_previewLabel = makeLabel(content, "previewLabel", systemFont(12, false), Qt::gray);
    m_previewLabel->setWordWrap(true);
    m_previewLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_msgNrLabel = makeLabel(content, "msgNrLabel", systemFont(12, false), Qt::gray);
    m_msgNrLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_dateLabel = makeLabel(content, "dateLabel", systemFont(12, false),
                            QColor(60, 110, qRound(0.778 * 255)));
    m_dateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_iconBtn = new QPushButton(content);
    m_iconBtn->setObjectName("iconBtn");
    m_iconBtn->setFlat(true);
    m_iconBtn->setFocusPolicy(Qt::NoFocus);
    // A press on the dot falls through to the row behind it, so it selects the conversation like a
    // press anywhere else.
    m_iconBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPixmap dot = ImageView::imageNamed("blue_dot.png");
    m_iconBtn->setIcon(dot);
    // Without the image the button still gets a size of 12 by 12, as a null pixmap would give it
    // an empty one.
    m_iconBtn->setIconSize(dot.isNull() ? QSize(12, 12) : dot.size());
    m_iconBtn->setFixedSize(dot.isNull() ? QSize(12, 12) : dot.size());
    // Flat and never pressed (it lets the mouse through): no style sheet needed to hide a frame.
    m_iconBtn->hide();
    setAccessoryType(TableViewCell::AccessoryDisclosureIndicator);
}

void UserConversationCell::setController(NavigationController* controller) {
    m_controller = controller;
}

void UserConversationCell::setParentList(UserConversationList* list) {
    m_parentList = list;
}

void UserConversationCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    if (m_iconBtn == nullptr) {
        return;  // still being made
    }
    const QRect frame = contentView()->rect();
    const int x0 = frame.x();
    const int width = frame.width();
    // The vertical places are fixed: title 5 to 25, preview 25 to 55, count 25 to 40 and date 40
    // to 55. The date therefore sits right under the count, and changing one height means moving
    // the others.
    m_titleLabel->setGeometry(x0 + 25, 5, 235, 20);
    m_dateLabel->setGeometry(width - 85, 40, 80, 15);
    placeCountLabel();
    m_iconBtn->move(x0 + 5, 25);
    // The delete control takes the room of the date and the count while editing.
    m_dateLabel->setVisible(!isEditing());
    m_msgNrLabel->setVisible(!isEditing());
    // A cell that was laid out before anyone called initLayout fills itself here. Without a user
    // m_shown stays false, so the next layout tries again.
    if (!m_shown) {
        initLayout();
    }
}

void UserConversationCell::placeCountLabel() {
    const QRect frame = contentView()->rect();
    const int x0 = frame.x();
    const int width = frame.width();
    // The count grows to the left over the preview rather than losing its first digits.
    const int countWidth =
        std::max(80, m_msgNrLabel->fontMetrics().horizontalAdvance(m_msgNrLabel->text()) + 2);
    // With a 320 wide row and x0 = 0, a short count gets 80, starts at 235 and leaves the preview
    // 210. A count text 100 wide gets 102, starts at 213 and cuts the preview to 188.
    const int countX = width - 5 - countWidth;
    m_msgNrLabel->setGeometry(countX, 25, countWidth, 15);
    m_previewLabel->setGeometry(x0 + 25, 25, std::max(0, std::min(width - 110, countX - x0 - 25)),
                                30);
}

// Overwrites the title, preview, date, count and dot together, so a reused cell keeps nothing of
// its former conversation. The user must be set before the call; without one the old content stays
// and m_shown is not set.
void UserConversationCell::initLayout() {
    if (m_user == nullptr) {
        return;
    }
    m_shown = true;
    const QString number = m_user->formattedPhoneNumber();
    m_titleLabel->setText(m_user->displayString());
    updateLastMessage(MessageManager::lastMessageForUser(number));
    m_msgNr = MessageManager::messageCountForUser(number);
    updateMsgNo(m_msgNr);
    m_iconBtn->setVisible(MessageManager::unreadMessagesForUser(number) >= 1);
}

void UserConversationCell::updateTitle() {
    if (m_user != nullptr) {
        m_titleLabel->setText(m_user->displayString());
    }
}

// A count of 0 or 1 gives the singular text. The label is placed again after the text changes
// because its width, and with it the preview's, depends on the text. Only the label changes here;
// m_msgNr is kept by the callers.
void UserConversationCell::updateMsgNo(int count) {
    m_msgNrLabel->setText(count < 2 ? qtTrId("OneMessage") : qtTrId("MessagesNo").arg(count));
    placeCountLabel();
}

// Counts in memory without asking the store, so it must be called once for each message added
// after initLayout.
void UserConversationCell::incMsgNo() {
    ++m_msgNr;
    updateMsgNo(m_msgNr);
}

// The message has to be gone from the store before this call, or the look-up may find it again as
// the last one. The count can reach 0 here, which the list reads through hasEmptyConversation to
// drop the row.
void UserConversationCell::deleteMessage() {
    --m_msgNr;
    updateMsgNo(m_msgNr);
    if (m_user != nullptr) {
        updateLastMessage(MessageManager::lastMessageForUser(m_user->formattedPhoneNumber()));
    }
}

// A null message means the conversation has none left, so the preview and the date are emptied
// together.
void UserConversationCell::updateLastMessage(const MessagePtr& message) {
    if (message == nullptr) {
        m_previewLabel->clear();
        m_dateLabel->clear();
        return;
    }
    m_previewLabel->setText(message->content());
    updateDateLabel(message->date());
}

void UserConversationCell::updateDateLabel(const QDateTime& date) {
    m_dateLabel->setText(RelativeDateText::text(date, Clock::now()));
}

void UserConversationCell::setUnread() {
    m_iconBtn->show();
}

bool UserConversationCell::hasUnread() const {
    // isHidden tells the dot's own state. isVisible would also be false while the whole list is
    // hidden behind another pane, and the row would seem read.
    return !m_iconBtn->isHidden();
}

void UserConversationCell::onClick() {
    if (m_controller == nullptr || m_user == nullptr) {
        return;
    }
    ViewController* conv = ScreenFactory::create("UserConversation2");
    if (conv == nullptr) {
        return;
    }
    conv->setTitle(m_user->displayString());
    // A screen of another type is still pushed, but without a user or a message list.
    if (auto* conversation = dynamic_cast<UserConversation*>(conv)) {
        conversation->setUser(m_user);
        conversation->setConversationList(m_parentList);
    }
    // The back button belongs to the navigation item of the screen being left, so it is set before
    // the push, while that screen is still the visible one.
    if (ViewController* visible = m_controller->visibleViewController()) {
        visible->navigationItem()->setBackBarButtonItem(new BarButtonItem(qtTrId("Back")));
    }
    m_conv = conv;
    m_controller->pushViewController(conv, true);
    // The dot goes at once, but the store marks the messages read only when the timer has run and
    // the conversation is still open.
    m_iconBtn->hide();
    Timers::singleShot(kLoadMessagesDelayMs, this, [this]() { loadMessageList(); });
}

void UserConversationCell::loadMessageList() {
    // The pointer is taken and cleared at once, so one push is served by one load. It is already
    // null if the screen was destroyed during the delay.
    ViewController* conv = m_conv;
    m_conv = nullptr;
    // The user may have left the conversation already: then nothing is marked read.
    if (conv == nullptr || m_controller == nullptr ||
        !m_controller->viewControllers().contains(conv) || m_user == nullptr) {
        return;
    }
    auto* conversation = dynamic_cast<UserConversation*>(conv);
    UserMessageList* list = conversation ? new UserMessageList(m_user) : nullptr;
    if (conversation) {
        conversation->addMsgList(list);
    }
    MessageManager::markAsReadMessagesForUser(m_user->formattedPhoneNumber());
    if (conversation) {
        // Comes last, when the list is attached and the messages are marked read.
        conversation->initMessageList();
    }
}

QString UserConversationCell::titleText() const {
    return m_titleLabel->text();
}
QString UserConversationCell::previewText() const {
    return m_previewLabel->text();
}
QString UserConversationCell::dateText() const {
    return m_dateLabel->text();
}
QString UserConversationCell::countText() const {
    return m_msgNrLabel->text();
}
