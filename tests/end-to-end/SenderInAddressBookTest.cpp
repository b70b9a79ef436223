// The service list names the service's sender number, which goes into the user's address
// book: a real export takes it and keeps every other byte; a file that cannot be split into
// cards is left alone, and the user is told.
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "managers/ContactManager.h"
#include "model/User.h"
#include "platform/AddressBook.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/UserDefaults.h"
#include "platform/VCardAddressBook.h"
#include "support/ServiceExchangeTest.h"
#include "support/TestSupport.h"

namespace {
// Each test puts a card file in a temporary folder that the address_book setting points to, then
// runs a real service list update as a signed-in user. The success callback marks the moment to
// look: the file is read back as bytes and compared with its earlier content, and the presenter is
// asked which alerts were shown. The presenter and the setting are global, so tear-down withdraws
// both.
constexpr int ReplyWaitMs = 15000;

class Recorder : public QObject, public ServicesUpdateDelegate {
public:
    void servicesUpdateSuccess() override { calls << "updated"; }
    void servicesUpdateError(int code) override { calls << QString("update error %1").arg(code); }
    QStringList calls;
};

// A file that can't be opened gives an empty array, the same as an empty file.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SenderInAddressBookTest : public ServiceExchangeTest {
protected:
    void SetUp() override {
        ServiceExchangeTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(m_service.addUser("anna", "pw-anna", "393331111111", "2.00"));
        User::getInstance()->setUsername("anna");
        User::getInstance()->setPassword("pw-anna");
        AddressBook::setFactory({});
        m_path = m_folder.path() + "/contacts.vcf";
        // Only the path is set here; each test creates the file itself before it starts the
        // update.
        UserDefaults::setValue("address_book", m_path);
        AlertPresenter::setCurrent(&m_presenter);
    }
    void TearDown() override {
        // Alerts still open are answered until answer() returns false. The presenter is a member
        // of the fixture, so it must stop being the current one before it is destroyed.
        m_presenter.setAnswerAtOnce(0);
        while (m_presenter.answer(0)) {
        }
        AlertPresenter::setCurrent(nullptr);
        UserDefaults::remove("address_book");
        ServiceExchangeTest::TearDown();
    }

    // The wait ends on success or error alike; after an error the comparison fails and prints the
    // code.
    void updateServiceList() {
        Recorder recorder;
        AccountManager::updateServiceListWithDelegate(&recorder);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !recorder.calls.isEmpty(); }, ReplyWaitMs))
            << m_service.log().toStdString();
        EXPECT_EQ(recorder.calls, QStringList({"updated"}));
    }

    QTemporaryDir m_folder;
    QString m_path;
    HeadlessAlertPresenter m_presenter;
};
}  // namespace

TEST_F(SenderInAddressBookTest, APhoneExportTakesTheSenderAndKeepsEveryOtherByte) {
    ASSERT_TRUE(QFile::copy(TestSupport::fixturePath("addressbook/real/android-2.1.vcf"), m_path));
    // QFile::copy() takes over the source's permissions, so a read-only fixture would give a file
    // the update could not write.
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray before = bytesOf(m_path);

    updateServiceList();
    const QByteArray after = bytesOf(m_path);
    // The old content must be an unchanged prefix of the new one: cards may be added only at the
    // end.
    EXPECT_EQ(after.left(before.size()), before);
    VCardAddressBook book(m_path);
    ASSERT_EQ(book.allPeople().size(), 7);
    const AddressBook::Person sender = book.allPeople().last();
    // Either language's name is accepted, so the test does not depend on the one in use.
    EXPECT_TRUE(sender.firstName == ContactManager::kSenderNameEnglish ||
                sender.firstName == ContactManager::kSenderNameItalian)
        << sender.firstName.toStdString();
    ASSERT_EQ(sender.phones.size(), 1);
    EXPECT_EQ(sender.phones.first().value, "+393409999999");
    EXPECT_TRUE(m_presenter.shownMessages().isEmpty());
}

TEST_F(SenderInAddressBookTest, AFileThatIsNotCardsIsLeftAloneAndTheUserIsTold) {
    // The card is opened but has no END:VCARD line.
    const QByteArray before =
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Verdi;Luca\r\nTEL;CELL:3331112222\r\n";
    QFile file(m_path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(before);
    // Closing flushes the bytes to disk before the update reads the file.
    file.close();

    updateServiceList();
    EXPECT_EQ(bytesOf(m_path), before);
    EXPECT_EQ(m_presenter.shownMessages(), QStringList({qtTrId("AddressBookNotWritable")}));
}
