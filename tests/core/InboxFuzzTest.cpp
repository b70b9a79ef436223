/*
 * Feeds 400 random replies to the inbox reader and checks that each message it returns has a
 * sender and the received type. The replies mix well-formed field names and values with broken
 * ones, and every twentieth result is also saved to the database.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "managers/MirvoInManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/User.h"
#include "platform/InMemoryAddressBook.h"
#include "service/Response.h"
#include "storage/SQLite.h"
#include "support/TestSupport.h"

namespace {
QString randomText(QRandomGenerator& random) {
    // The pieces are joined without separators, so they can form new escapes: "%" followed by "39"
    // reads as "%39". Others are cut short, are not hexadecimal or decode to invalid UTF-8.
    static const QStringList pieces = {
        "%",    "%2",         "%ZZ", "%C3", "%A8", "%28", "%00", "a",         " ",
        "2288", "+",          "39",  "333", "'",   "_",   "é",   "%E2%82%AC", "\xF0\x9F\x98\x80",
        "-1",   "99999999999"};
    QString text;
    const int length = random.bounded(6);
    for (int i = 0; i < length; ++i) {
        text += pieces.at(random.bounded(pieces.size()));
    }
    return text;
}

QString randomName(QRandomGenerator& random) {
    static const QStringList fixed = {"t", "o", "os", "r", "m", "m_", "mx", "m__"};
    // One name in five comes from the fixed list. The rest are "m_" and a letter, followed by an
    // index from 0 to 39, one from 0 down to -2, random text or nothing.
    if (random.bounded(5) == 0) {
        return fixed.at(random.bounded(fixed.size()));
    }
    static const QString letters = "bfpstiz_";
    QString name = "m_";
    name += letters.at(random.bounded(letters.size()));
    const int kind = random.bounded(4);
    if (kind == 0) {
        name += QString::number(random.bounded(40));
    } else if (kind == 1) {
        name += QString::number(-random.bounded(3));
    } else if (kind == 2) {
        name += randomText(random);
    }
    return name;
}
}  // namespace

// Random replies never crash the reader, and what it gives can always be stored.
TEST(InboxFuzzTest, RandomRepliesGiveMessagesThatCanBeStored) {
    TestSupport::freshDatabase();
    SpecialNumbersManager::reset();
    MirvoContact::resetClassState();
    MirvoContact::initPrefixList();
    User::resetInstance();
    auto book = std::make_shared<InMemoryAddressBook>();
    book->addPerson("Anna", "Rossi", {{"mobile", "3331234567"}});
    AddressBook::setFactory([book] { return book; });
    SQLite::writeQuery(
        "INSERT INTO accounts (id, name, username, service_id) "
        "VALUES (1, 'Standard', '', 4)");

    // The fixed seed makes each run produce the same replies, so a failing round can be repeated.
    QRandomGenerator random(20261219);
    for (int round = 0; round < 400; ++round) {
        Response response;
        response.setCode(Field("r", "20"));
        const int fields = random.bounded(30);
        for (int i = 0; i < fields; ++i) {
            response.addField(Field(randomName(random), randomText(random)));
        }
        const MirvoInManager::Inbox inbox = MirvoInManager::messageListFromResponse(response);
        for (const MessagePtr& message : inbox.messages) {
            ASSERT_TRUE(message->sender());
            EXPECT_EQ(message->type(), MessageTypeReceived);
        }
        // Rounds 0, 20 and so on up to 380 are saved into the same database, on top of what
        // earlier rounds stored.
        if (round % 20 == 0) {
            ASSERT_TRUE(MirvoInManager::saveInbox(inbox)) << "round " << round;
        }
    }
    AddressBook::setFactory({});
    MirvoContact::resetClassState();
}
