/*
 * Runs one sequence of static calls that puts shared managers, caches and platform hooks back to a
 * neutral state whenever googletest announces a test. Pending deletions go first, then alerts and
 * screens, then requests and contact data, then platform hooks, with the database last. The empty
 * arguments drop whatever source, sink or factory an earlier test put in. Global state that tests
 * can change needs its own line here, or it carries over into the next test.
 */
#include "support/CleanProcessState.h"

#include <QCoreApplication>

#include <memory>

#include "managers/AccountManager.h"
#include "managers/AlertQueue.h"
#include "managers/ContactManager.h"
#include "managers/DraftHolder.h"
#include "managers/MirvoInManager.h"
#include "managers/SpecialNumbersManager.h"
#include "model/Contact.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/AdEnvironment.h"
#include "platform/AddressBook.h"
#include "platform/Badge.h"
#include "platform/Clock.h"
#include "platform/CredentialStore.h"
#include "platform/HeadlessAlertPresenter.h"
#include "platform/InMemoryCredentialStore.h"
#include "platform/Log.h"
#include "platform/PushService.h"
#include "platform/SoundPlayer.h"
#include "platform/UrlOpener.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ScreenFactory.h"
#include "screens/main/InboxDownloadGuard.h"
#include "service/NetworkTransport.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "support/TestSupport.h"

void CleanProcessState::reset() {
    // What an earlier test left for deletion goes first, so it cannot reach this one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    AlertQueue::standardAlertQueue()->reset();
    AlertPresenter::setCurrent(nullptr);
    // Works on whatever presenter current() yields once the override is cleared; the cast gives
    // null for another kind or for none, and the block is then skipped.
    if (auto* headless = dynamic_cast<HeadlessAlertPresenter*>(AlertPresenter::current())) {
        headless->setAnswerAtOnce(std::nullopt);
        // What an earlier test left on screen unanswered is taken away.
        for (AlertPresentation* presentation : headless->onScreen()) {
            delete presentation;
        }
        headless->clear();
    }
    Animator::setInstant(false);
    // The screens as the program registers them, before any test put a stand-in of its own.
    static const ScreenFactory::Registry screens = ScreenFactory::registry();
    // The static is filled once, on the first reset() of the process, so that call has to come
    // before any test changes the registry.
    ScreenFactory::restoreRegistry(screens);

    DraftHolder::setDraftMessage(nullptr);
    User::resetInstance();
    RequestManager::setTransport({});
    RequestManager::reset();
    Request::setRandomSource({});
    Request::setScramblerKey({});
    NetworkTransport::setTransferTimeout(0);

    SpecialNumbersManager::reset();
    MirvoContact::resetClassState();
    Contact::resetClassState();
    ContactManager::clearContactCache();
    ContactManager::forgetAddressBookIndex();
    MirvoInManager::resetMirvoInAccount();
    InboxDownloadGuard::end();
    AccountManager::setDateFormatter({});
    AddressBook::setFactory({});

    CredentialStore::setShared(std::make_shared<InMemoryCredentialStore>());
    CredentialStore::setUnavailableNotifier({});
    PushService::setCurrent(nullptr);
    AdEnvironment::reset();
    Clock::setSource({});
    Log::setSink({});
    SoundPlayer::setSink({});
    UrlOpener::setSink({});
    Badge::setNumber(0);

    TestSupport::noDatabase();
}

// googletest calls this before it constructs the fixture, so whatever a fixture installs in its
// constructor or SetUp() survives the reset.
void CleanProcessState::OnTestStart(const ::testing::TestInfo&) {
    reset();
}
