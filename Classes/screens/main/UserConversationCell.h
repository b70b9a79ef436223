#pragma once

#include <QPointer>
#include <QString>

#include "model/ContactLike.h"
#include "model/Message.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableViewCell.h"

class QLabel;
class QPushButton;
class UserConversationList;
class ViewController;

// One conversation in the main screen's list: the contact's name, a two-line preview of the
// last message, its relative date, the number of messages and a dot while some are unread. Its
// content is read from the store once; later changes arrive one message at a time.
class UserConversationCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int kLoadMessagesDelayMs = 500;

    explicit UserConversationCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    ContactPtr user() const { return m_user; }
    void setUser(const ContactPtr& user) { m_user = user; }
    void setController(NavigationController* controller);
    void setParentList(UserConversationList* list);

    // Fills the content from the store.
    void initLayout();
    bool isShown() const { return m_shown; }

    // The title again, after the contact got a name.
    void updateTitle();
    void updateMsgNo(int count);
    void incMsgNo();
    // One message less; shows the last one the store now has.
    void deleteMessage();
    void updateLastMessage(const MessagePtr& message);
    void updateDateLabel(const QDateTime& date);
    void setUnread();
    bool hasUnread() const;
    bool hasEmptyConversation() const { return m_msgNr <= 0; }
    int msgNr() const { return m_msgNr; }

    // Opens the conversation; its messages are loaded half a second later.
    void onClick();

    QString titleText() const;
    QString previewText() const;
    QString dateText() const;
    QString countText() const;

protected:
    void layoutSubviews() override;

private:
    void loadMessageList();
    void placeCountLabel();

    ContactPtr m_user;
    QPushButton* m_iconBtn = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_previewLabel = nullptr;
    QLabel* m_dateLabel = nullptr;
    QLabel* m_msgNrLabel = nullptr;
    int m_msgNr = 0;
    QPointer<NavigationController> m_controller;
    QPointer<UserConversationList> m_parentList;
    QPointer<ViewController> m_conv;
    bool m_shown = false;
};
