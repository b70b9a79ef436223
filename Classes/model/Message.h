#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "model/Account.h"
#include "model/ContactLike.h"
#include "model/MessageType.h"

class Message;
using MessagePtr = std::shared_ptr<Message>;

// One SMS: a draft, a sent or a received message. While its least-cost routing status is
// automatic, adding or removing a receiver picks the account again.
class Message {
public:
    Message() : m_account(std::make_shared<Account>()) {}

    static MessagePtr create() { return std::make_shared<Message>(); }

    int msgId() const { return m_msgId; }
    void setMsgId(int msgId) { m_msgId = msgId; }
    const QList<ContactPtr>& receivers() const { return m_receivers; }
    void setReceivers(const QList<ContactPtr>& receivers) { m_receivers = receivers; }
    ContactPtr sender() const { return m_sender; }
    void setSender(ContactPtr sender) { m_sender = std::move(sender); }
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime& date) { m_date = date; }
    // May be null: routing that finds no account leaves the message without one.
    AccountPtr account() const { return m_account; }
    // Leaves the routing status as it is.
    void setAccount(AccountPtr account) { m_account = std::move(account); }
    QString content() const { return m_content; }
    void setContent(const QString& content) { m_content = content; }
    QImage picture() const { return m_picture; }
    void setPicture(const QImage& picture) { m_picture = picture; }
    // Null when there is none.
    QString base64Picture() const { return m_base64Picture; }
    void setBase64Picture(const QString& text) { m_base64Picture = text; }
    bool editable() const { return m_editable; }
    void setEditable(bool editable) { m_editable = editable; }
    int leastCostRoutingStatus() const { return m_leastCostRoutingStatus; }
    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    int read() const { return m_read; }
    void setRead(int read) { m_read = read; }
    bool preferMirvoClassic() const { return m_preferMirvoClassic; }
    void setPreferMirvoClassic(bool prefer) { m_preferMirvoClassic = prefer; }

    // Sets the status, then the account.
    void editAccount(AccountPtr account, int status);
    // False, and nothing changes, when a receiver with the same formatted number is there.
    bool addContact(const ContactPtr& contact);
    // Removes that very object (not an equal one), then routes again.
    void removeContact(const ContactPtr& contact);
    void calcLeastCostRoutingAccount();
    // Exactly one receiver, whose number is the Twitter tracking number.
    bool isTwitterTracking() const;

    // The same receiver objects, sender, picture and account (now fixed); no Base64 text.
    MessagePtr copy() const;
    // copy() with id 0, so that storing it makes a new row.
    MessagePtr distinctCopy() const;
    // Empties the message for the next one; keeps date, picture, editable and the status.
    void reset();
    QString escapedContent() const;
    void decodePicture();
    void encodePicture();
    void removePicture();

    // The characters the GSM alphabet sends with an escape: they count twice.
    static const QStringList& specialCharacters();

private:
    int m_msgId = 0;
    QList<ContactPtr> m_receivers;
    ContactPtr m_sender;
    QDateTime m_date;
    AccountPtr m_account;
    QString m_content;
    QImage m_picture;
    QString m_base64Picture;
    bool m_editable = false;
    int m_leastCostRoutingStatus = LCRStatusAutomatic;
    int m_type = 0;
    int m_read = 0;
    bool m_preferMirvoClassic = false;
};
