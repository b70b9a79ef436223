/*
 * Puts the wizard into a phone window over a plain root page, with a fake network, fake alerts and
 * a scheduler that a test works by hand. A test finds views by tag on the page on top, fills or
 * taps them, supplies the reply with answer() and runs delayed steps through m_steps. tap(),
 * answer() and takeAlert() settle before they return; after m_steps->runAll() the test calls
 * settle() itself.
 */
#pragma once

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "managers/AlertQueue.h"

#include "model/User.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/InMemoryAddressBook.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"
#include "screens/setup/WizardController.h"
#include "service/RequestManager.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/ContactState.h"
#include "support/FakeTransport.h"
#include "support/ManualStepScheduler.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

// The wizard on a fresh database over a plain root screen, with the network, the alerts and
// the delayed steps in the test's hands.
class WizardFixture : public ::testing::Test {
protected:
    // The stores, the alert presenter and the transport are set up before the wizard is created,
    // so it finds the fakes from its first call on. Its scheduler is exchanged before it is
    // pushed.
    void SetUp() override {
        TestSupport::freshDatabase();
        User::resetInstance();
        ContactState::reset(std::make_shared<InMemoryAddressBook>());
        Animator::setInstant(true);
        AlertQueue::standardAlertQueue()->reset();
        AlertPresenter::setCurrent(&m_presenter);
        m_transport = FakeTransport::install();
        m_root = new ViewController;
        m_navigation = new NavigationController(m_root);
        m_window.setRootViewController(m_navigation);
        m_window.makeKeyAndVisible();
        m_wizard = qobject_cast<WizardController*>(ScreenFactory::create("WizardController"));
        ASSERT_NE(m_wizard, nullptr);
        auto steps = std::make_unique<ManualStepScheduler>();
        // The wizard owns the scheduler from the next line on. m_steps must not be used once the
        // wizard is gone.
        m_steps = steps.get();
        m_wizard->setScheduler(std::move(steps));
        m_navigation->pushViewController(m_wizard, false);
        settle();
    }
    void TearDown() override {
        // Every alert answered, so the process-wide queue is idle for the next test.
        m_presenter.setAnswerAtOnce(0);
        while (m_presenter.answer(0)) {
        }
        // The presenter is a member of this fixture, so the process-wide pointer to it must be
        // cleared before the fixture is destroyed.
        AlertPresenter::setCurrent(nullptr);
        FakeTransport::uninstall();
        Animator::setInstant(false);
        User::resetInstance();
        ContactState::clear();
        // The window lets go of the navigation controller before it is deleted; the other way
        // round it could be left with a dead pointer.
        m_window.setRootViewController(nullptr);
        delete m_navigation;
    }

    void settle() {
        // Pending work run in the middle can start a new animation, so animations are finished
        // once before and once after it.
        Animator::finishAll();
        TestSupport::settle();
        Animator::finishAll();
    }
    ViewController* top() const { return m_navigation->topViewController(); }
    QString topNib() const { return top() != nullptr ? top()->nibName() : QString(); }
    QWidget* control(int tag) const { return ViewTag::find(top()->view(), tag); }
    TextField* field(int tag) const { return ViewTag::find<TextField>(top()->view(), tag); }
    QPushButton* button(int tag) const { return ViewTag::find<QPushButton>(top()->view(), tag); }
    void type(int tag, const QString& text) {
        TextField* input = field(tag);
        ASSERT_NE(input, nullptr) << "no field " << tag << " on " << topNib().toStdString();
        input->setText(text);
    }
    void tap(int tag) {
        QPushButton* pressed = button(tag);
        ASSERT_NE(pressed, nullptr) << "no button " << tag << " on " << topNib().toStdString();
        // click() does nothing on a disabled button, so a tap there passes without an error and
        // sends nothing.
        pressed->click();
        settle();
    }
    void setSwitch(int tag, bool on) {
        auto* item = ViewTag::find<Switch>(top()->view(), tag);
        ASSERT_NE(item, nullptr);
        item->setOn(on);
    }
    QString status() const { return SettingsManager::readValueForKey(SettingsKeys::WizardStatus); }
    // The action of the last post and one of its fields.
    QString posted(const QString& name, int index = -1) const {
        for (const QString& part : m_transport->body(index).split('&')) {
            // The name is matched with its equals sign, so a does not match am_=1. A field that is
            // missing gives an empty string, the same as one without a value.
            if (part.startsWith(name + "=")) {
                return QUrl::fromPercentEncoding(part.mid(name.size() + 1).toUtf8());
            }
        }
        return QString();
    }
    QStringList actions() const {
        QStringList all;
        for (int i = 0; i < m_transport->posts().size(); ++i) {
            all << posted("a", i);
        }
        return all;
    }
    void answer(const QByteArray& reply) {
        m_transport->answer(reply);
        settle();
    }
    // The newest warning or question on screen, answered with the button.
    QString takeAlert(int button = 0) {
        if (m_presenter.top() == nullptr) {
            return QString();
        }
        // Copied before the answer, because answering can bring up the next alert and last() would
        // then be that one. A question is returned by its title, a plain warning by its message.
        const HeadlessAlertPresenter::Shown shown = m_presenter.shown().last();
        m_presenter.answer(button);
        settle();
        return shown.actionSheet ? shown.title : shown.message;
    }
    // The page's own spinner (view 10) or its title-bar spinner runs.
    bool spinnerRuns() const {
        auto* spinner = ViewTag::find<ActivityIndicator>(top()->view(), 11);
        auto* title = qobject_cast<ActivityIndicator*>(top()->navigationItem()->titleView());
        return (spinner != nullptr && spinner->isAnimating()) ||
               (title != nullptr && title->isAnimating());
    }

    // From the welcome page through a passed test to the login page.
    void reachLogin() {
        tap(101);
        ASSERT_EQ(posted("a"), "a");
        answer("r=21");
        m_steps->runAll();
        settle();
        ASSERT_EQ(topNib(), "WizardStep3_2");
    }
    // The sign-up page with every field valid.
    void fillSignup(const QString& name = "bruno") {
        ASSERT_EQ(topNib(), "WizardRegisterStep_2");
        type(104, name);
        type(119, "+39 333 9999999");
        type(112, "bruno@example.com");
        setSwitch(113, true);
        setSwitch(114, true);
    }

    PhoneWindow m_window;
    HeadlessAlertPresenter m_presenter;
    std::shared_ptr<FakeTransport> m_transport;
    ViewController* m_root = nullptr;
    NavigationController* m_navigation = nullptr;
    // Becomes null when the wizard is deleted, which a test uses to check that it is gone.
    QPointer<WizardController> m_wizard;
    ManualStepScheduler* m_steps = nullptr;
};
