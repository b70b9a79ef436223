/*
 * Puts the shared state that the contact screens read into a known condition before each test and
 * takes it down afterwards. SetUp goes from data to display: database, settings, address book and
 * user first, then the transport and the alert presenter, and the window last, so that the first
 * screen finds everything in place. Tests push controllers onto navigation, act on the widgets and
 * call settle() before they look at the result. A derived fixture has to call this SetUp before it
 * uses book or navigation.
 */
#pragma once

#include <QTest>

#include <memory>

#include <gtest/gtest.h>

#include "managers/AccountManager.h"
#include "managers/AlertQueue.h"
#include "managers/DraftHolder.h"
#include "model/ServiceId.h"
#include "model/User.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/InMemoryAddressBook.h"
#include "platform/ui/Animator.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "screens/contacts/PeopleListScreen.h"
#include "screens/contacts/PeopleListView.h"
#include "screens/contacts/PeoplePicker.h"
#include "service/RequestManager.h"
#include "storage/SettingsManager.h"
#include "support/ContactState.h"
#include "support/DefaultAccount.h"
#include "support/FakeTransport.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

// A window with a navigation stack over a fresh database, an address book in memory, alerts
// recorded, and requests on a fake transport: what the contact screens' tests share.
class ContactScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        AlertQueue::standardAlertQueue()->reset();
        SettingsManager::writeValue("333,347,320", "prefix_list");
        book = std::make_shared<InMemoryAddressBook>();
        ContactState::reset(book);
        DraftHolder::setDraftMessage(nullptr);
        Animator::setInstant(true);
        RequestManager::reset();
        User::resetInstance();
        User::getInstance()->setUsername("anna");
        User::getInstance()->setPassword("pw");
        transport = FakeTransport::install();
        // A user who taps OK at once: the shared queue is empty again after each alert.
        alerts.setAnswerAtOnce(0);
        AlertPresenter::setCurrent(&alerts);
        // A failure here returns at once with root and navigation still null; GoogleTest then
        // skips the test body but still runs TearDown, which touches neither.
        ASSERT_GE(TestSupport::saveDefaultAccount(), 0);
        root = new ViewController;
        root->setTitle("Root");
        navigation = new NavigationController(root);
        window.setRootViewController(navigation);
        window.makeKeyAndVisible();
        settle();
    }
    void TearDown() override {
        // alerts is a member and dies with the fixture, so the global pointer to it has to go
        // first.
        AlertPresenter::setCurrent(nullptr);
        FakeTransport::uninstall();
        User::resetInstance();
        Animator::setInstant(false);
        DraftHolder::setDraftMessage(nullptr);
        ContactState::clear();
    }

    // Two rounds, because an event handled in the first may start an animation, and the end of an
    // animation may post more events.
    void settle() {
        Animator::finishAll();
        TestSupport::settle();
        Animator::finishAll();
        TestSupport::settle();
    }
    // Taps the person's row of a picker's list, as a finger would.
    bool tapPerson(PeoplePicker* picker, const QString& shownName) {
        PeopleListScreen* people = picker->peopleList();
        const auto& rows = people->index().rows();
        for (int i = 0; i < rows.size(); ++i) {
            if (PeopleIndex::shownName(people->index().people()[rows[i].person]) == shownName) {
                PeopleListView* list = people->listView();
                // The click uses viewport coordinates, so the list is scrolled before the row's
                // rectangle is taken.
                list->scrollToSection(rows[i].section);
                const QRect rect = list->rectForRow(i);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
                settle();
                return true;
            }
        }
        return false;
    }
    QStringList warnings() const { return alerts.shownMessages(); }

    PhoneWindow window;
    HeadlessAlertPresenter alerts;
    std::shared_ptr<InMemoryAddressBook> book;
    std::shared_ptr<FakeTransport> transport;
    ViewController* root = nullptr;
    NavigationController* navigation = nullptr;
};
