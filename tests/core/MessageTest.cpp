/*
 * Checks the message object itself: how it picks an account from its receivers, and what copying,
 * resetting and picture conversion keep or drop. Adding or removing a receiver routes again: one
 * receiver gets the account most used for that number, or else the preferred service, and several
 * get the standard one. A fixed status switches this off. Routing reads accounts and past messages
 * from the database, so tests that expect a particular account store it first.
 */
#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "managers/MirvoPictureManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/Contact.h"
#include "model/Message.h"
#include "model/MirvoContact.h"
#include "model/ServiceId.h"
#include "storage/SQLite.h"
#include "support/TestSupport.h"

namespace {
class MessageTest : public ::testing::Test {
protected:
    // SpecialNumbersManager and MirvoContact keep state at class level, which a fresh database
    // does not clear; without these resets one test could affect the next.
    void SetUp() override {
        TestSupport::freshDatabase();
        SpecialNumbersManager::reset();
        MirvoContact::resetClassState();
        MirvoContact::initPrefixList();
    }

    // saveAccount writes the new id into the object it is given, which is how the id gets back to
    // the caller.
    static int addAccount(const QString& name, int serviceId) {
        auto account = std::make_shared<Account>();
        account->setName(name);
        account->service()->setSId(serviceId);
        AccountManager::saveAccount(account);
        return account->aId();
    }

    // Adds one past message as history for routing, with rows in both tables. The number must be
    // in formatted form, such as 41791234567 without the plus, because it is compared with the
    // receiver's formatted number.
    static void sent(int messageId, int accountId, const QString& number) {
        SQLite::writeQuery(
            "INSERT INTO messages (id, content, account_id, type) VALUES (?1, 'x', ?2, 2)",
            {messageId, accountId});
        SQLite::writeQuery(
            "INSERT INTO contacts (message_id, screen_name, phone_number) VALUES (?1, '', ?2)",
            {messageId, number});
    }

    // Returns -1 for a message without an account, to keep it apart from the blank account of a
    // new message, whose service id is 0.
    static int serviceOf(const MessagePtr& message) {
        return message->account() ? message->account()->service()->sId() : -1;
    }
};
}  // namespace

TEST_F(MessageTest, ANewMessageIsEmptyWithABlankAccount) {
    const auto message = Message::create();
    EXPECT_EQ(message->msgId(), 0);
    EXPECT_TRUE(message->receivers().isEmpty());
    ASSERT_TRUE(message->account());
    EXPECT_EQ(message->account()->service()->sId(), 0);
    EXPECT_EQ(message->leastCostRoutingStatus(), LCRStatusAutomatic);
    EXPECT_TRUE(message->base64Picture().isNull());
    EXPECT_EQ(Message::specialCharacters(),
              QStringList({"[", "\\", "]", "^", "{", "|", "}", "~", QString::fromUtf8("€")}));
}

TEST_F(MessageTest, AReceiverWithAnEqualFormattedNumberIsRefused) {
    const auto message = Message::create();
    // This number and the two refused below all format to 393331234567: a leading plus or 00,
    // spaces and dashes do not matter, and a missing country prefix becomes 39. It makes no
    // difference either whether the contact is a Contact or a MirvoContact.
    EXPECT_TRUE(message->addContact(MirvoContact::create("+39 333 1234567")));
    EXPECT_FALSE(message->addContact(MirvoContact::create("3331234567")));
    EXPECT_FALSE(message->addContact(Contact::create("0039-333-1234567")));
    EXPECT_TRUE(message->addContact(Contact::create("+41791234567")));
    EXPECT_EQ(message->receivers().size(), 2);
}

TEST_F(MessageTest, RoutingFollowsTheReceivers) {
    addAccount("Classic", ServiceIdClassic);
    addAccount("Standard", ServiceIdStandard);
    // A service that is neither preference, so the expected 5 can only come from the history
    // stored below.
    const int site = addAccount("Site", 5);
    sent(1, site, "41791234567");
    sent(2, site, "41791234567");

    struct Step {
        const char* what;
        bool add;
        QString number;
        int service;
    };
    // Each case starts with a new message, and its steps build on each other: the service expected
    // for a step depends on the receivers left by the steps before it.
    struct Case {
        bool preferClassic;
        QList<Step> steps;
    } cases[] = {
        {true,
         {{"one without history", true, "3331234567", ServiceIdClassic},
          {"a second receiver", true, "3471112233", ServiceIdStandard},
          {"back to one", false, "3471112233", ServiceIdClassic},
          {"none left", false, "3331234567", ServiceIdClassic}}},
        {false,
         {{"one without history", true, "3331234567", ServiceIdStandard},
          {"none left", false, "3331234567", ServiceIdStandard},
          {"the most used account", true, "+41791234567", 5}}},
        {true, {{"history wins over the preference", true, "+41 79 123 45 67", 5}}},
    };
    for (const Case& c : cases) {
        const auto message = Message::create();
        message->setPreferMirvoClassic(c.preferClassic);
        // Keeps the contact objects that were added, because removeContact looks for the object
        // itself and would not find a new one with the same number.
        QList<ContactPtr> added;
        for (const Step& step : c.steps) {
            if (step.add) {
                added.append(MirvoContact::create(step.number));
                message->addContact(added.last());
            } else {
                for (const ContactPtr& contact : added) {
                    if (contact->formattedPhoneNumber() ==
                        MirvoContact::create(step.number)->formattedPhoneNumber()) {
                        message->removeContact(contact);
                    }
                }
            }
            EXPECT_EQ(serviceOf(message), step.service) << step.what;
            EXPECT_EQ(message->leastCostRoutingStatus(), LCRStatusAutomatic) << step.what;
        }
    }
}

TEST_F(MessageTest, AFixedAccountNeverChanges) {
    addAccount("Classic", ServiceIdClassic);
    addAccount("Standard", ServiceIdStandard);
    const auto message = Message::create();
    const auto chosen = AccountManager::accountWithServiceId(ServiceIdClassic);
    // Sets account and status together. The changes of receivers that follow would otherwise route
    // to Standard, both for one receiver without history and for two.
    message->editAccount(chosen, LCRStatusFixed);
    const auto first = MirvoContact::create("3331234567");
    message->addContact(first);
    message->addContact(MirvoContact::create("3471112233"));
    message->removeContact(first);
    EXPECT_EQ(message->account(), chosen);
    EXPECT_EQ(message->leastCostRoutingStatus(), LCRStatusFixed);
    // Clearing the account does not touch the status, so the message stays out of automatic
    // routing even without an account.
    message->setAccount(nullptr);
    EXPECT_EQ(message->leastCostRoutingStatus(), LCRStatusFixed);
}

TEST_F(MessageTest, RemovingAnEqualButOtherObjectRemovesNothingButRoutesAgain) {
    addAccount("Standard", ServiceIdStandard);
    const auto message = Message::create();
    message->addContact(MirvoContact::create("3331234567"));
    // Clears the account so that a new routing can be seen: if removeContact did not route,
    // serviceOf would return -1 below.
    message->setAccount(nullptr);
    message->removeContact(MirvoContact::create("3331234567"));
    EXPECT_EQ(message->receivers().size(), 1);
    EXPECT_EQ(serviceOf(message), ServiceIdStandard);
}

TEST_F(MessageTest, WithoutTheRoutedServicesAccountTheMessageHasNone) {
    addAccount("Classic", ServiceIdClassic);
    const auto message = Message::create();
    message->addContact(MirvoContact::create("3331234567"));
    // Routing asks for Standard, which is not stored, and does not fall back on Classic. The
    // account becomes null, so code that uses a message after adding a receiver must expect that.
    EXPECT_EQ(message->account(), nullptr);
    message->addContact(MirvoContact::create("3471112233"));
    EXPECT_EQ(message->account(), nullptr);
    EXPECT_FALSE(message->isTwitterTracking());
    // Copying and resetting a message without an account reach into no account.
    EXPECT_EQ(message->copy()->account(), nullptr);
    message->reset();
    // reset() finds an account where routing found none: Classic, the only one stored.
    EXPECT_EQ(serviceOf(message), ServiceIdClassic);
}

TEST_F(MessageTest, OnlyALoneTrackingNumberIsTracking) {
    struct Case {
        QStringList numbers;
        bool tracking;
    } cases[] = {
        {{"2288"}, true}, {{"2288", "3331234567"}, false}, {{"392288"}, false}, {{"+2288"}, true},
        {{}, false},
    };
    for (const Case& c : cases) {
        const auto message = Message::create();
        for (const QString& number : c.numbers) {
            message->addContact(MirvoContact::create(number));
        }
        EXPECT_EQ(message->isTwitterTracking(), c.tracking) << c.numbers.join(",").toStdString();
    }
}

TEST_F(MessageTest, CopiesShareReceiversAndPictureAndFixTheAccount) {
    const auto message = Message::create();
    message->setMsgId(12);
    message->setContent("l'ultimo");
    message->setType(MessageTypeSent);
    message->setRead(1);
    message->setEditable(true);
    message->setDate(QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC));
    message->setSender(MirvoContact::create("3339999999"));
    message->addContact(MirvoContact::create("3331234567"));
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    message->setPicture(picture);
    message->encodePicture();
    message->setPreferMirvoClassic(true);

    const MessagePtr same = message->copy();
    EXPECT_EQ(same->msgId(), 12);
    const MessagePtr distinct = message->distinctCopy();
    for (const MessagePtr& copy : {same, distinct}) {
        // The contacts are shared and not cloned, so a change to a contact shows in the original
        // and in both copies. Only the list that holds them is separate.
        EXPECT_EQ(copy->receivers().first(), message->receivers().first());
        EXPECT_EQ(copy->sender(), message->sender());
        EXPECT_EQ(copy->content(), "l'ultimo");
        EXPECT_EQ(copy->date(), message->date());
        EXPECT_EQ(copy->type(), MessageTypeSent);
        EXPECT_EQ(copy->read(), 1);
        EXPECT_TRUE(copy->editable());
        EXPECT_EQ(copy->account(), message->account());
        // The original is still automatic, yet its copies are fixed, so later changes to their
        // receivers do not choose another account.
        EXPECT_EQ(copy->leastCostRoutingStatus(), LCRStatusFixed);
        EXPECT_FALSE(copy->preferMirvoClassic());
        EXPECT_EQ(copy->picture(), picture);
        // The encoded text is not copied although the original has one; encodePicture makes it
        // again from the copied image, with the same result.
        EXPECT_TRUE(copy->base64Picture().isNull());
    }
    // The one difference between the two kinds of copy: this one loses its id and would be saved
    // as a new message, while copy() keeps 12.
    EXPECT_EQ(distinct->msgId(), 0);
    // A new list: adding to the copy leaves the original alone.
    distinct->addContact(MirvoContact::create("3471112233"));
    EXPECT_EQ(message->receivers().size(), 1);

    distinct->encodePicture();
    EXPECT_EQ(distinct->base64Picture(), message->base64Picture());
    EXPECT_EQ(message->escapedContent(), "l''ultimo");
}

TEST_F(MessageTest, PicturesAreDecodedAndEncodedOnlyWhenMissing) {
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage green(2, 2, QImage::Format_RGB32);
    green.fill(Qt::green);

    const auto message = Message::create();
    // The text holds red and the image green, so the colour seen afterwards tells which of the two
    // was used.
    message->setBase64Picture(MirvoPictureManager::imageToBase64(red));
    message->setPicture(green);
    message->decodePicture();
    EXPECT_EQ(message->picture(), green);
    message->setPicture(QImage());
    message->decodePicture();
    EXPECT_EQ(message->picture().pixelColor(0, 0), QColor(Qt::red));

    message->setPicture(green);
    // The text already exists and stays red although the image is now green. After changing a
    // picture, the old text has to be removed before encoding, or it remains in place.
    message->encodePicture();
    EXPECT_EQ(message->base64Picture(), MirvoPictureManager::imageToBase64(red));
    message->removePicture();
    EXPECT_TRUE(message->picture().isNull());
    EXPECT_TRUE(message->base64Picture().isNull());
    // With both forms removed there is nothing to encode, and the text stays null instead of
    // becoming an encoded empty image.
    message->encodePicture();
    EXPECT_TRUE(message->base64Picture().isNull());
}

TEST_F(MessageTest, ResetKeepsDatePictureEditableAndStatus) {
    addAccount("Classic", ServiceIdClassic);
    const int standard = addAccount("Standard", ServiceIdStandard);
    // The default differs from the Classic account fixed below, so the account found after the
    // reset shows where it came from.
    AccountManager::setDefaultAccount(standard);
    const auto message = Message::create();
    message->setMsgId(4);
    message->setContent("text");
    message->setRead(1);
    message->setType(MessageTypeDraft);
    message->setSender(MirvoContact::create("3339999999"));
    message->addContact(MirvoContact::create("3331234567"));
    const QDateTime date(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC);
    message->setDate(date);
    message->setEditable(true);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    message->setPicture(picture);
    message->setBase64Picture("text of it");
    message->setPreferMirvoClassic(true);
    message->editAccount(AccountManager::accountWithServiceId(ServiceIdClassic), LCRStatusFixed);

    message->reset();
    EXPECT_EQ(message->msgId(), 0);
    EXPECT_EQ(message->content(), "");
    EXPECT_EQ(message->read(), 0);
    EXPECT_EQ(message->type(), 0);
    EXPECT_EQ(message->sender(), nullptr);
    EXPECT_TRUE(message->receivers().isEmpty());
    EXPECT_EQ(message->account()->aId(), standard);
    // The account is replaced by the default but the status stays fixed, so a message reused after
    // a reset does not route when receivers are added.
    EXPECT_EQ(message->leastCostRoutingStatus(), LCRStatusFixed);
    // The fields from here on survive the reset. Whoever reuses the message for something new has
    // to clear the date, the picture and its text, the editable flag and the preference
    // separately.
    EXPECT_EQ(message->date(), date);
    EXPECT_TRUE(message->editable());
    EXPECT_EQ(message->picture(), picture);
    EXPECT_EQ(message->base64Picture(), "text of it");
    EXPECT_TRUE(message->preferMirvoClassic());
}
