/*
 * Shows one window of a stored conversation as a column of message rows and keeps it in step with
 * paging, new messages and deletions. The constructor counts the store and reads the first window,
 * and initMessageList turns what was read into rows; paging repeats both through reloadMessages.
 * m_window and m_totMsg follow the store, while m_lastYPos is the running bottom edge at which the
 * next row goes. Deletion animates first and leaves the exact positions to a later redrawBalloons.
 */
#include "screens/conversation/UserMessageList.h"

#include <algorithm>

#include "managers/AlertManager.h"
#include "managers/MessageManager.h"
#include "platform/Folders.h"
#include "screens/conversation/BalloonLayout.h"
#include "screens/conversation/MessageBalloon.h"
#include "screens/conversation/UserMessage.h"

namespace {
constexpr int kButtonHeight = 45;

QPushButton* pagingButton(const QString& title, QWidget* parent) {
    auto* button = new QPushButton(title, parent);
    // The shipped image stretched behind the title, as the handset's button background.
    const QString image = Folders::pathForResource("greenBtn", "png");
    button->setStyleSheet(QString("QPushButton { border-image: url(\"%1\") 8 8 8 8 stretch; "
                                  "border-width: 8px; color: white; font-weight: bold; }")
                              .arg(image));
    return button;
}
}  // namespace

// The count comes first, since the first window is cut from it. Rows are not built here; that is
// left to initMessageList. Both paging buttons exist only when the first window leaves earlier
// messages out, so the other methods test them for null.
UserMessageList::UserMessageList(const ContactPtr& user, QWidget* parent)
    : QWidget(parent), m_user(user), m_scheduler(std::make_unique<TimerStepScheduler>(this)) {
    setObjectName("messageList");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    m_totMsg = storedCount();
    m_window = MessageWindow::initial(m_totMsg);
    loadListRange(m_window);
    if (m_window.earlierShown) {
        m_prevMessagesBtn = pagingButton(qtTrId("PrevMessagesBtn"), this);
        m_prevMessagesBtn->setObjectName("prevMessagesBtn");
        m_nextMessagesBtn = pagingButton(qtTrId("NextMessagesBtn"), this);
        m_nextMessagesBtn->setObjectName("nextMessagesBtn");
        m_nextMessagesBtn->hide();
        connect(m_prevMessagesBtn, &QPushButton::clicked, this,
                [this] { buttonTouched(m_prevMessagesBtn); });
        connect(m_nextMessagesBtn, &QPushButton::clicked, this,
                [this] { buttonTouched(m_nextMessagesBtn); });
    }
}

UserMessageList::~UserMessageList() = default;

void UserMessageList::setScheduler(std::unique_ptr<StepScheduler> scheduler) {
    m_scheduler = std::move(scheduler);
}

int UserMessageList::storedCount() const {
    return m_user ? qMax(0, MessageManager::messageCountForUser(m_user->formattedPhoneNumber()))
                  : 0;
}

// With 45 messages and a newest window of start 25 and length 20, an arrival makes the total 46
// and the length 21. Deleting two of those 45 gives 43 and 18 instead. The bound keeps the window
// from reaching past the total or going negative.
void UserMessageList::followStore(int deletedRows) {
    const int before = m_totMsg;
    m_totMsg = storedCount();
    // A message added while an earlier window is shown lies beyond it and only counts in the
    // total; one added to the newest window, or deleted from the window, changes its length.
    const int change = deletedRows > 0 ? -deletedRows : m_window.laterShown ? 0 : m_totMsg - before;
    m_window.length = qBound(0, m_window.length + change, qMax(0, m_totMsg - m_window.start));
}

int UserMessageList::columnWidth() const {
    const MessageListOwner* owner = m_parentController.get();
    return owner && owner->isLandscape() ? 480 : 320;
}

void UserMessageList::loadListRange(const MessageWindow& window) {
    // Only the window is read, never the whole conversation.
    m_messageList = m_user && window.length > 0
                        ? MessageManager::messageListForUser(m_user, window.start, window.length)
                        : QList<MessagePtr>();
}

void UserMessageList::clearBallons() {
    for (UserMessage* row : m_balloonList) {
        delete row;
    }
    m_balloonList.clear();
    m_lastBalloon = nullptr;
}

// Uses up m_messageList: it is empty afterwards, so loadListRange must run before each further
// call, or no rows are built.
void UserMessageList::initMessageList() {
    clearBallons();
    // The dates of the previous window must not decide whether the new first row shows its date.
    m_lastDate = QDateTime();
    m_lastYPos = m_window.earlierShown ? BalloonLayout::kEarlierButtonSpace : 0;
    const QList<MessagePtr> messages = m_messageList;
    m_messageList.clear();
    for (const MessagePtr& message : messages) {
        addMessage(message, false);
    }
    if (m_prevMessagesBtn) {
        m_prevMessagesBtn->setVisible(m_window.earlierShown);
    }
    if (m_nextMessagesBtn) {
        m_nextMessagesBtn->setVisible(m_window.laterShown);
        if (m_window.laterShown) {
            m_nextMessagesBtn->move(10, m_lastYPos);
            m_lastYPos += BalloonLayout::kLaterButtonSpace;
        }
    }
    // placeBalloon only makes the widget taller, so the exact height is set here for a window
    // shorter than the last one.
    setGeometry(0, 0, columnWidth(), m_lastYPos);
    placeButtons();
}

// The later button keeps its y, so callers move it first. Rows made after the buttons would be
// stacked above them, hence raise().
void UserMessageList::placeButtons() {
    const int buttonWidth = width() - 20;
    if (m_prevMessagesBtn) {
        m_prevMessagesBtn->setGeometry(10, 5, buttonWidth, kButtonHeight);
        m_prevMessagesBtn->raise();
    }
    if (m_nextMessagesBtn) {
        m_nextMessagesBtn->setGeometry(10, m_nextMessagesBtn->y(), buttonWidth, kButtonHeight);
        m_nextMessagesBtn->raise();
    }
}

// A plain add appends at m_lastYPos and relies on the caller's date order; an animated one finds
// its place by date and pushes the later rows down. A null message adds nothing and returns null.
UserMessage* UserMessageList::addMessage(const MessagePtr& message, bool animated) {
    if (!message) {
        return nullptr;
    }
    const bool showDate = BalloonLayout::showsDate(m_lastDate, message->date());
    if (showDate) {
        m_lastDate = message->date();
    }
    auto* row = new UserMessage(message, showDate, columnWidth(), this);
    // Edit mode may already be on, and a fresh row must then match the others: a check box, and
    // the edit state for a received one.
    if (m_editing) {
        row->showCheckbox();
        if (message->type() == MessageTypeReceived) {
            row->toggleAnimation();
        }
    }
    if (!animated) {
        m_balloonList.append(row);
        placeBalloon(row, m_lastYPos);
    } else {
        QList<QDateTime> dates;
        for (const UserMessage* existing : m_balloonList) {
            dates.append(existing->msg()->date());
        }
        const int index = BalloonLayout::insertionIndex(dates, message->date());
        int passed = 0;
        for (int i = index; i < m_balloonList.size(); ++i) {
            passed += m_balloonList.at(i)->viewHeight();
        }
        // A later button stays below every row.
        const int laterSpace =
            m_nextMessagesBtn && m_window.laterShown ? BalloonLayout::kLaterButtonSpace : 0;
        // Three rows of 60, 80 and 70 starting at 0 end at 210. An insertion at index 2 passes 70,
        // so the new row goes to y 140. The space of a shown later button is part of m_lastYPos
        // and is taken off as well.
        const int y = m_lastYPos - laterSpace - passed;
        for (int i = index; i < m_balloonList.size(); ++i) {
            m_balloonList.at(i)->slideDown(row->viewHeight());
        }
        m_balloonList.insert(index, row);
        row->setBalloonFrame(y, columnWidth());
        row->show();
        m_lastYPos += row->viewHeight();
        if (laterSpace > 0) {
            m_nextMessagesBtn->move(10, m_lastYPos - laterSpace);
        }
        if (height() < m_lastYPos) {
            resize(width(), m_lastYPos);
        }
        row->fadeIn();
        // Only a new message is added animated.
        followStore(0);
    }
    connect(row->balloon(), &MessageBalloon::pictureTouched, this, [this](const QImage& picture) {
        if (MessageListOwner* owner = m_parentController.get()) {
            owner->showPicture(picture);
        }
    });
    m_lastBalloon = row;
    return row;
}

void UserMessageList::placeBalloon(UserMessage* row, int y) {
    row->setBalloonFrame(y, columnWidth());
    row->show();
    m_lastYPos += row->viewHeight();
    if (height() < m_lastYPos) {
        resize(columnWidth(), m_lastYPos);
    }
}

// Positions are rebuilt from the top, because a deletion leaves m_lastYPos and the widget's height
// as they were. The column width is read again too, so a change of orientation reaches the rows
// and the buttons.
void UserMessageList::redrawBalloons() {
    m_lastYPos = m_window.earlierShown ? BalloonLayout::kEarlierButtonSpace : 0;
    const int width = columnWidth();
    resize(width, height());
    for (UserMessage* row : m_balloonList) {
        row->setBalloonFrame(m_lastYPos, width);
        m_lastYPos += row->viewHeight();
    }
    if (m_nextMessagesBtn && m_window.laterShown) {
        m_nextMessagesBtn->move(10, m_lastYPos);
        m_lastYPos += BalloonLayout::kLaterButtonSpace;
    }
    resize(width, m_lastYPos);
    placeButtons();
    if (MessageListOwner* owner = m_parentController.get()) {
        // After paging the new window comes into view; after a deletion the view stays where
        // the user was.
        owner->messageListResized(size(), m_bringIntoView ? geometry() : QRect());
    }
    m_bringIntoView = false;
    update();
}

void UserMessageList::setOwnerLoading(bool loading) {
    if (MessageListOwner* owner = m_parentController.get()) {
        owner->setLoading(loading);
    }
}

void UserMessageList::buttonTouched(QPushButton* button) {
    if (button == nullptr) {
        return;
    }
    if (button == m_prevMessagesBtn) {
        m_window = m_window.earlier(m_totMsg);
    } else if (button == m_nextMessagesBtn) {
        m_window = m_window.later(m_totMsg);
    } else {
        return;
    }
    // The window has moved at once, but the rows follow only after kReloadMs. The owner is told of
    // the loading meanwhile, and reloadMessages ends it.
    setOwnerLoading(true);
    m_scheduler->schedule(kReloadMs, [this] { reloadMessages(); });
}

// The order matters: initMessageList uses up what loadListRange read, and redrawBalloons reads and
// clears m_bringIntoView, so the flag is set just before it.
void UserMessageList::reloadMessages() {
    loadListRange(m_window);
    initMessageList();
    m_bringIntoView = true;
    redrawBalloons();
    setOwnerLoading(false);
}

void UserMessageList::showDeleteButtons() {
    m_editing = true;
    for (UserMessage* row : m_balloonList) {
        row->showCheckbox();
        // toggleAnimation flips the state, so the editMode test keeps a second call from turning a
        // row back.
        if (row->msg()->type() == MessageTypeReceived && !row->editMode()) {
            row->toggleAnimation();
        }
    }
}

void UserMessageList::hideDeleteButtons() {
    m_editing = false;
    for (UserMessage* row : m_balloonList) {
        row->hideCheckbox();
        if (row->editMode()) {
            row->toggleAnimation();
        }
    }
}

MessagePtr UserMessageList::selectedMessage() const {
    MessagePtr found;
    for (const UserMessage* row : m_balloonList) {
        if (row->selected()) {
            if (found) {
                return nullptr;
            }
            found = row->msg();
        }
    }
    return found;
}

// Works in three passes after the store has answered: start the animations, take the rows off the
// list, then recount. heights, going and distances share the list's indexes, so no row may leave
// it before the animations have been started.
void UserMessageList::deleteSelectedMessages() {
    QList<int> heights;
    // The rows that go: ticked, and deleted in the store or never stored. A message the store
    // keeps keeps its row, so the screen never shows it gone.
    QList<bool> going;
    bool refused = false;
    for (const UserMessage* row : m_balloonList) {
        heights.append(row->viewHeight());
        // An unticked row gets id 0 and so is not sent to the store; a result of 0 or more counts
        // as deleted.
        const int id = row->selected() ? row->msg()->msgId() : 0;
        const bool deleted = id > 0 && MessageManager::deleteMessage(id) >= 0;
        refused = refused || (id > 0 && !deleted);
        // A row without a stored message is only taken off the screen.
        going.append(row->selected() && (id <= 0 || deleted));
    }
    if (refused) {
        AlertManager::showWarningAlertWithText(qtTrId("MessageNotDeleted"), nullptr);
    }
    const QList<int> distances = BalloonLayout::slideUpDistances(heights, going);
    QList<UserMessage*> deleted;
    QList<bool> stored;
    for (int i = 0; i < m_balloonList.size(); ++i) {
        UserMessage* row = m_balloonList.at(i);
        if (going.at(i)) {
            // Noted before the animation starts; after that the row pointers are only compared,
            // not read.
            stored.append(row->msg()->msgId() > 0);
            row->startDeleteAnimation();
            deleted.append(row);
        } else if (distances.at(i) > 0) {
            row->slideUp(distances.at(i));
        }
    }
    for (qsizetype i = 0; i < deleted.size(); ++i) {
        m_balloonList.removeOne(deleted.at(i));
        if (m_lastBalloon == deleted.at(i)) {
            m_lastBalloon = m_balloonList.isEmpty() ? nullptr : m_balloonList.last();
        }
        if (stored.at(i)) {
            if (MessageListOwner* owner = m_parentController.get()) {
                owner->deleteMessageFromParent();
            }
        }
    }
    // Rows that were never stored are left out of the count: of three removed rows with one
    // unstored, 2 is passed.
    followStore(int(std::count(stored.begin(), stored.end(), true)));
    if (!deleted.isEmpty()) {
        // A second deletion within kRedrawAfterDeleteMs replaces the pending redraw, so the rows
        // are not repositioned in the middle of its slide.
        m_scheduler->cancel(m_redrawStep);
        m_redrawStep = m_scheduler->schedule(kRedrawAfterDeleteMs, [this] { redrawBalloons(); });
    }
}
