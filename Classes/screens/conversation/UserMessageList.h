#pragma once

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <memory>

#include "model/ContactLike.h"
#include "model/Message.h"
#include "platform/DelegateRef.h"
#include "screens/blocks/StepScheduler.h"
#include "screens/conversation/MessageListOwner.h"
#include "screens/conversation/MessageWindow.h"
#include "screens/conversation/UserMessage.h"

// The balloon column of a conversation: one row per message of the window shown (20 at most,
// read from the store page by page), in date order, with the earlier and later buttons, new
// messages inserted by date, and the edit mode with its check boxes and deletion.
class UserMessageList : public QWidget {
    Q_OBJECT
public:
    static constexpr int kReloadMs = 100;
    static constexpr int kRedrawAfterDeleteMs = 500;

    explicit UserMessageList(const ContactPtr& user, QWidget* parent = nullptr);
    ~UserMessageList() override;

    void setParentController(MessageListOwner* owner) { m_parentController = owner; }
    MessageListOwner* parentController() const { return m_parentController.get(); }
    // Tests run the paging and relayout steps themselves.
    void setScheduler(std::unique_ptr<StepScheduler> scheduler);

    ContactPtr user() const { return m_user; }
    int totMsg() const { return m_totMsg; }
    const MessageWindow& msgRange() const { return m_window; }
    const QList<UserMessage*>& balloonList() const { return m_balloonList; }
    UserMessage* lastBalloon() const { return m_lastBalloon; }
    int lastYPos() const { return m_lastYPos; }
    QPushButton* prevMessagesBtn() const { return m_prevMessagesBtn; }
    QPushButton* nextMessagesBtn() const { return m_nextMessagesBtn; }

    void initMessageList();
    // Takes the message over as a new row; an animated add is placed by date and fades in.
    UserMessage* addMessage(const MessagePtr& message, bool animated);
    void buttonTouched(QPushButton* button);
    void reloadMessages();
    void loadListRange(const MessageWindow& window);
    void redrawBalloons();
    void placeBalloon(UserMessage* row, int y);
    void clearBallons();
    int columnWidth() const;

    void showDeleteButtons();
    void hideDeleteButtons();
    // The message of the one ticked row, null when none or several are ticked.
    MessagePtr selectedMessage() const;
    void deleteSelectedMessages();

private:
    int storedCount() const;
    // Counts the total again after a new message came in (0) or stored rows were deleted.
    void followStore(int deletedRows);
    void placeButtons();
    void setOwnerLoading(bool loading);

    ContactPtr m_user;
    int m_totMsg = 0;
    MessageWindow m_window;
    QList<MessagePtr> m_messageList;
    QList<UserMessage*> m_balloonList;
    QPointer<UserMessage> m_lastBalloon;
    int m_lastYPos = 0;
    QDateTime m_lastDate;
    QPushButton* m_prevMessagesBtn = nullptr;
    QPushButton* m_nextMessagesBtn = nullptr;
    DelegateRef<MessageListOwner> m_parentController;
    std::unique_ptr<StepScheduler> m_scheduler;
    int m_redrawStep = 0;
    bool m_editing = false;
    bool m_bringIntoView = false;
};
