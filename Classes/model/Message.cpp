/*
 * Holds a message's receivers, text, picture and sending account. A change of receivers chooses
 * the account anew through calcLeastCostRoutingAccount unless the status is fixed. The picture can
 * exist as an image and as base64 text; each is made from the other only while it is missing.
 */
#include "model/Message.h"

#include "managers/AccountManager.h"
#include "managers/MirvoPictureManager.h"
#include "model/ServiceId.h"

void Message::editAccount(AccountPtr account, int status) {
    m_leastCostRoutingStatus = status;
    m_account = std::move(account);
}

bool Message::addContact(const ContactPtr& contact) {
    if (!contact) {
        return false;
    }
    // Compared in formatted form, so one number written in two ways counts as a duplicate; the
    // list and the account then stay as they were.
    const QString number = contact->formattedPhoneNumber();
    for (const ContactPtr& receiver : m_receivers) {
        if (receiver->formattedPhoneNumber() == number) {
            return false;
        }
    }
    m_receivers.append(contact);
    calcLeastCostRoutingAccount();
    return true;
}

void Message::removeContact(const ContactPtr& contact) {
    // Matches the same contact object, not the number: another contact with an equal number
    // removes nothing.
    m_receivers.removeOne(contact);
    calcLeastCostRoutingAccount();
}

void Message::calcLeastCostRoutingAccount() {
    if (m_leastCostRoutingStatus == LCRStatusFixed) {
        return;
    }
    AccountPtr account;
    // A single receiver gets the account most used for them, with the preferred service as
    // fallback. From two receivers on, one person's history no longer decides.
    if (m_receivers.size() >= 2) {
        account = AccountManager::accountWithServiceId(ServiceIdStandard);
    } else {
        if (!m_receivers.isEmpty()) {
            account = AccountManager::mostUsedAccountForUser(*m_receivers.last());
        }
        if (!account) {
            account = AccountManager::accountWithServiceId(
                m_preferMirvoClassic ? ServiceIdClassic : ServiceIdStandard);
        }
    }
    m_account = account;
    m_leastCostRoutingStatus = LCRStatusAutomatic;
}

bool Message::isTwitterTracking() const {
    return m_receivers.size() == 1 && m_receivers.first()->phoneNumber() == TwitterTrackingNumber;
}

MessagePtr Message::copy() const {
    auto message = std::make_shared<Message>();
    message->m_msgId = m_msgId;
    // The list is copied but the contacts are shared, so a change to one shows in both messages.
    message->m_receivers = m_receivers;
    message->m_content = m_content;
    message->m_date = m_date;
    message->m_editable = m_editable;
    message->m_type = m_type;
    message->m_read = m_read;
    message->m_sender = m_sender;
    message->m_picture = m_picture;
    // Fixed, so adding or removing receivers on the copy does not switch its account.
    message->editAccount(m_account, LCRStatusFixed);
    return message;
}

MessagePtr Message::distinctCopy() const {
    MessagePtr message = copy();
    message->m_msgId = 0;
    return message;
}

void Message::reset() {
    m_receivers.clear();
    m_account = AccountManager::defaultAccount();
    m_msgId = 0;
    m_content = QString("");
    m_sender.reset();
    m_read = 0;
    m_type = 0;
}

QString Message::escapedContent() const {
    // Works on a temporary copy: "it's" comes out as "it''s", as SQL literals write a quote, while
    // m_content is unchanged.
    return QString(m_content).replace("'", "''");
}

void Message::decodePicture() {
    if (!m_base64Picture.isEmpty() && m_picture.isNull()) {
        m_picture = MirvoPictureManager::base64ToImage(m_base64Picture);
    }
}

void Message::encodePicture() {
    if (m_base64Picture.isEmpty() && !m_picture.isNull()) {
        m_base64Picture = MirvoPictureManager::imageToBase64(m_picture);
    }
}

void Message::removePicture() {
    // Both forms must go, since decodePicture or encodePicture would restore the picture from the
    // one left.
    m_picture = QImage();
    m_base64Picture = QString();
}

// Printable characters of the GSM 03.38 extension table, 0x20AC being the euro sign; each takes
// two places in a 7-bit SMS.
const QStringList& Message::specialCharacters() {
    static const QStringList characters = {
        "[", "\\", "]", "^", "{", "|", "}", "~", QString(QChar(0x20AC))};
    return characters;
}
