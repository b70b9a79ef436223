#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "managers/MessageSendingDelegate.h"
#include "model/Account.h"
#include "model/ContactLike.h"
#include "model/Message.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "support/TestSupport.h"

class InboxDownloadDelegate;
class ManualStepScheduler;
class NavigationController;
class UserConversation;
class UserConversationList;
class ViewController;

// A conversation screen on a phone window over a plain root screen, with the contact's
// messages seeded in the store, sends and downloads recorded instead of going out, and the
// steps run when the test says.
class ConversationFixture : public ::testing::Test {
protected:
    static constexpr char kNumber[] = "393331234567";

    void SetUp() override;
    void TearDown() override;

    // An account of that service (Standard by default), stored; the first one is the default.
    AccountPtr addAccount(const QString& name, int serviceId = 4, const QString& signature = {});
    // count messages with the contact, alternately received and sent, a minute apart from
    // start, numbered "Message 1", "Message 2", ...
    void seed(int count, const QDateTime& start = QDateTime(), int stepSeconds = 60);
    // Opens the screen for the contact as the list's cell does: pushed, then the column.
    void open(const ContactPtr& contact = nullptr);
    void settle();
    // Everything the alerts show, each answered with the button given.
    QStringList drainAlerts(int button = 0);
    QStringList balloonTexts() const;
    void typeText(const QString& text);

    QDateTime start() const;

    PhoneWindow window;
    HeadlessAlertPresenter presenter;
    ViewController* root = nullptr;
    NavigationController* navigation = nullptr;
    UserConversation* conversation = nullptr;
    ManualStepScheduler* scheduler = nullptr;
    ContactPtr contact;
    // Makes the screen open() pushes; a plain conversation screen unless a test sets it.
    std::function<UserConversation*()> make;
    AccountPtr account;
    QList<MessagePtr> sent;
    int downloads = 0;
    MessageSendingDelegate* sendDelegate = nullptr;
    InboxDownloadDelegate* inboxDelegate = nullptr;
};
