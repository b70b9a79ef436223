/*
 * Lets a test open a settings screen, type into it, answer its requests by hand and inspect what
 * was sent. Requests end in the fake transport, where they wait until reply or fail is called;
 * both then settle, so the screen has reacted when they return. The database, User, alert queue,
 * presenter and transport are process-wide, which is why SetUp and TearDown reset them around each
 * test.
 */
#pragma once

#include <gtest/gtest.h>

#include <QPushButton>

#include "managers/AlertQueue.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TextField.h"
#include "screens/blocks/editor/MirvoEditorTable.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "support/FakeTransport.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

// A phone window with a navigation stack over a plain root screen, a fake transport and a
// headless alert presenter: each test starts from a fresh database, user and alert queue.
class SettingsScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        Animator::setInstant(true);
        RequestManager::reset();
        MirvoContact::resetClassState();
        MirvoContact::initPrefixList();
        User::resetInstance();
        // The user is set up and saved before any screen exists, so screens find "anna" signed in.
        User::getInstance()->setUsername("anna");
        User::getInstance()->setPassword("pw");
        User::saveUser();
        transport = FakeTransport::install();
        AlertQueue::standardAlertQueue()->reset();
        AlertPresenter::setCurrent(&presenter);
        // From here on an alert is answered with its first button as it appears, unless a test
        // sets otherwise.
        presenter.setAnswerAtOnce(0);
        root = new ViewController;
        navigation = new NavigationController(root);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        settle();
    }
    void TearDown() override {
        presenter.setAnswerAtOnce(0);
        // The stack goes while the transport and presenter are still installed, since its screens
        // may use them as they close.
        delete navigation;
        TestSupport::settle();
        AlertQueue::standardAlertQueue()->reset();
        AlertPresenter::setCurrent(nullptr);
        FakeTransport::uninstall();
        MirvoContact::resetClassState();
        User::resetInstance();
        Animator::setInstant(false);
    }

    void settle() {
        Animator::finishAll();
        TestSupport::settle();
    }
    template <typename T>
    T* open(const QString& name) {
        // The cast also gives null when the factory makes a screen of another type, so a wrong
        // type fails like an unknown name.
        auto* screen = qobject_cast<T*>(ScreenFactory::create(name));
        EXPECT_NE(screen, nullptr) << name.toStdString();
        if (screen != nullptr) {
            navigation->pushViewController(screen, false);
            settle();
        }
        return screen;
    }
    // The default index of -1 is passed on to the transport; settling afterwards lets the screen
    // handle the reply.
    void reply(const QByteArray& body, int index = -1) {
        transport->answer(body, index);
        settle();
    }
    void fail(int index = -1) {
        transport->fail(index);
        settle();
    }
    // The value of a field of the last request (scrambled fields as the scrambler's output).
    QString field(const QString& name, int index = -1) const {
        // A negative index means the last request; 0 is the first one posted, and the index must
        // lie within the posts.
        const auto& post = index < 0 ? transport->last() : transport->posts()[index];
        for (const Field& f : post.request->dynamicFields()) {
            if (f.name() == name) {
                return f.value();
            }
        }
        // A missing field and an empty one look the same here; hasField tells them apart for the
        // last request.
        return QString();
    }
    bool hasField(const QString& name) const {
        for (const Field& f : transport->last().request->dynamicFields()) {
            if (f.name() == name) {
                return true;
            }
        }
        return false;
    }
    QString action(int index = -1) const {
        const auto& post = index < 0 ? transport->last() : transport->posts()[index];
        return post.request->action().value();
    }
    static void type(MirvoEditorTable* table, int tag, const QString& text) {
        TextField* field = table->textFieldWithTag(tag);
        // The assertion leaves only this helper, so the test itself goes on after a missing field.
        ASSERT_NE(field, nullptr) << tag;
        field->setText(text);
    }

    PhoneWindow window;
    HeadlessAlertPresenter presenter;
    // Holds a share of the installed transport, so its posts can be read throughout the test.
    std::shared_ptr<FakeTransport> transport;
    ViewController* root = nullptr;
    NavigationController* navigation = nullptr;
};
