// The inbox reply of MirvoInManager: reading it into messages, and storing them with the
// download markers in one transaction.
#include <QSet>

#include "managers/ContactManager.h"
#include "managers/MessageManager.h"
#include "managers/MirvoInManager.h"
#include "model/PercentDecoding.h"
#include "model/ServiceText.h"
#include "model/TextValue.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "service/Response.h"
#include "storage/SQLite.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

namespace {
// The text with its percent escapes replaced, read as UTF-8; the empty text when an escape is
// broken or the bytes are not UTF-8.
QString percentDecodedOrEmpty(const QString& value) {
    return percentDecoded(value).value_or(QString(""));
}

// No service delivers texts longer than a few hundred characters (the longest takes 640); a
// text beyond this is no message and is left out, as a broken one is.
constexpr qsizetype kLongestText = 5000;
// A character is at most four UTF-8 bytes of three characters each once escaped.
constexpr qsizetype kLongestEscapedText = kLongestText * 12;

QString messageText(const QString& value) {
    if (value.size() > kLongestEscapedText) {
        return QString("");
    }
    const QString text = ServiceText::plain(percentDecodedOrEmpty(value));
    return text.size() > kLongestText ? QString("") : text;
}

// What one message's fields have told so far, beside the message itself.
struct Reading {
    MessagePtr message;
    std::shared_ptr<MirvoContact> sender;
    QString twitterName;  // the last "s", whichever order it came in
};

void applySenderNumber(Reading& reading, const QString& value) {
    MirvoContact& sender = *reading.sender;
    if (value.isEmpty()) {
        const QString number = sender.storedPhoneNumber();
        sender.setScreenName(number.isNull() ? QString("") : number);
        return;
    }
    sender.setPhoneNumber("+" + value);
    if (sender.hasValidPhoneNumber()) {
        const QString name =
            ContactManager::contactNameInAddressBookWithNumber(sender.formattedPhoneNumber());
        if (!name.isNull()) {
            sender.setScreenName(name);
        }
    } else {
        // Kept in national form, without the country code. Setting the same digits again
        // would change nothing, so the number is cleared first.
        sender.setPhoneNumber("");
        sender.setPhoneNumber(value);
    }
    // An "s" before the number still makes a Twitter sender.
    if (!reading.twitterName.isNull() && sender.phoneNumber() == TwitterTrackingNumber) {
        sender.setPhoneNumber(TwitterContactPrefix + reading.twitterName);
    }
}

// The last millisecond that QDateTime and the stored date text can both hold.
constexpr double kLastMSecs = 253402300799999.0;  // 9999-12-31 23:59:59.999 UTC

// The message's time on the device's clock. A value that makes no date from 1970 to the year
// 9999 (a broken or hostile reply) is taken as the time of the download: converting it would
// overflow.
QDateTime receivedDate(const QString& value, double offset) {
    const double msecs = (double(longLongValue(value)) + offset) * 1000.0;
    if (msecs >= 0 && msecs <= kLastMSecs) {
        return QDateTime::fromMSecsSinceEpoch(qint64(msecs), Qt::UTC);
    }
    Log::line(QString("A received message's time is out of range (%1): the time of the "
                      "download is taken")
                  .arg(value.left(24)));
    return Clock::now();
}

void applyField(Reading& reading, QChar letter, const QString& value, double offset) {
    Message& message = *reading.message;
    MirvoContact& sender = *reading.sender;
    switch (letter.unicode()) {
        case 'b':
            message.setContent(messageText(value));
            break;
        case 'f':
            if (sender.screenName().isEmpty()) {
                sender.setScreenName(ServiceText::plain(value));
            }
            break;
        case 'p':
            applySenderNumber(reading, ServiceText::number(value));
            break;
        case 's': {
            const QString name = ServiceText::plain(value);
            reading.twitterName = name.isNull() ? QString("") : name;
            sender.setScreenName(name);
            if (sender.phoneNumber() == TwitterTrackingNumber) {
                sender.setPhoneNumber(TwitterContactPrefix + name);
            }
            break;
        }
        case 't':
            message.setDate(receivedDate(value, offset));
            break;
        case 'i':
            message.setBase64Picture(percentDecodedOrEmpty(value));
            break;
        default:
            break;
    }
}
}  // namespace

MirvoInManager::Inbox MirvoInManager::messageListFromResponse(const Response& response) {
    Inbox inbox;
    const ContactManager::LookupBatch lookups;
    const AccountPtr account = mirvoInAccount();
    double offset = 0;
    int highest = -1;
    Reading reading;
    for (const Field& field : response.fieldList()) {
        const QString& name = field.name();
        if (name == "t") {
            offset = double(Clock::now().toMSecsSinceEpoch()) / 1000.0 -
                     double(longLongValue(field.value()));
        } else if (name == "o") {
            inbox.lastDownload = field.value();
        } else if (name == "os") {
            inbox.lastTwitterId = field.value();
        } else if (name.startsWith(u'm') && name.contains(u'_') && name.size() > 2) {
            const int index = intValue(name.mid(3));
            if (index > highest) {
                highest = index;
                reading = Reading{Message::create(), MirvoContact::create(), QString()};
                reading.message->setSender(reading.sender);
                reading.message->setAccount(account);
                reading.message->setRead(0);
                reading.message->setType(MessageTypeReceived);
                inbox.messages.append(reading.message);
            }
            // Fields before the first message have no message to go to.
            if (reading.message) {
                applyField(reading, name.at(2), field.value(), offset);
            }
        }
    }
    return inbox;
}

bool MirvoInManager::markSenderAsMember(const ContactPtr& contact) {
    const auto sender = std::dynamic_pointer_cast<MirvoContact>(contact);
    // A sender without a number is nobody's number.
    if (!sender || sender->storedPhoneNumber().isEmpty() || sender->isTwitterContact() ||
        sender->isSpecialNumber()) {
        return true;
    }
    sender->getProviderInfo();
    if (sender->hasMirvo() > 0) {
        return true;
    }
    const QString number = sender->formattedPhoneNumber();
    // An upsert: the operator id learnt by the analysis stays.
    if (SQLite::writeQuery("INSERT INTO contact_provider (phone_number, has_mirvo) VALUES (?1, 1) "
                           "ON CONFLICT(phone_number) DO UPDATE SET has_mirvo = 1",
                           {number}) < 0) {
        return false;
    }
    const int recordId = ContactManager::contactIDInAddressBookWithNumber(number);
    return recordId <= 0 ||
           SQLite::writeQuery(
               "REPLACE INTO contact_abrecords (record_id, phone_number) VALUES (?1, ?2)",
               {recordId, number}) >= 0;
}

bool MirvoInManager::saveInbox(const Inbox& inbox) {
    // The markers go with the messages; the settings cache learns them once they are in the
    // file, without writing them a second time.
    QList<std::pair<QString, QString>> markers;
    if (inbox.lastDownload) {
        markers.append({SettingsKeys::LastMirvoInDownload, *inbox.lastDownload});
    }
    if (inbox.lastTwitterId) {
        markers.append({SettingsKeys::LastTwitterId, *inbox.lastTwitterId});
    }
    QList<int> ids;
    for (const MessagePtr& message : inbox.messages) {
        ids.append(message->msgId());
    }
    const ContactManager::LookupBatch lookups;
    const bool stored = SQLite::transaction([&] {
        // New messages (all of a downloaded reply) in one go; any other one by itself.
        QList<MessagePtr> fresh;
        for (const MessagePtr& message : inbox.messages) {
            if (message->msgId() == 0) {
                fresh.append(message);
            } else if (MessageManager::saveMessage(message, MessageTypeReceived) < 0) {
                return false;
            }
        }
        if (!fresh.isEmpty() && !MessageManager::saveReceivedMessages(fresh)) {
            return false;
        }
        // A sender writing many messages of the reply is marked once.
        QSet<QString> marked;
        for (const MessagePtr& message : inbox.messages) {
            const ContactPtr sender = message->sender();
            const QString number = sender ? sender->formattedPhoneNumber() : QString();
            if (sender && marked.contains(number)) {
                continue;
            }
            if (!markSenderAsMember(sender)) {
                return false;
            }
            marked.insert(number);
        }
        return markers.isEmpty() || SettingsManager::writeValues(markers);
    });
    if (!stored) {
        // Rolled back: the messages are as unsaved as before, for the next attempt, and what
        // the look-ups learnt of the file's cache rows may have gone with it.
        for (qsizetype i = 0; i < ids.size(); ++i) {
            inbox.messages.at(i)->setMsgId(ids.at(i));
        }
        ContactManager::forgetBatchedCacheRows();
    }
    updateAppBadge();
    return stored;
}
