// The social posting screen's posting: the checks, the deferred request, its outcomes and the
// activation and results pages.
#include <QPushButton>

#include "managers/AccountManager.h"
#include "managers/AlertManager.h"
#include "managers/SocialMessageManager.h"
#include "model/TextValue.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Timers.h"
#include "screens/blocks/textbox/ComposerTextBox.h"
#include "screens/blocks/textbox/PictureAttachment.h"
#include "screens/social/SocialController.h"
#include "screens/social/SocialServiceActivation.h"
#include "screens/social/SocialServiceResults.h"
#include "service/Response.h"
#include "service/ResponseCode.h"

namespace {
// The one reply code for which the error handler looks into the reply's list of single networks.
constexpr int kPartlyFailed = 70;
}  // namespace

void SocialController::buttonTouched(QObject* button) {
    if (button == m_servicesBtn) {
        showServicesConfiguration();
    } else if (button == m_sendBtn) {
        startSending(m_msgTv->text());
    } else if (button == m_pictureBtn) {
        showImagePicker();
    }
}

// Empties the text and the picture but leaves the send results alone; callers that end a post for
// good also call clearResults() and then updateServices().
void SocialController::deleteContent() {
    m_msgTv->setText(QString());
    m_pictureAttachment->removePicture();
    m_textBox->textViewDidChange();
}

// The results and the text they belong to go together, since textEdited() compares against that
// text whenever results exist.
void SocialController::clearResults() {
    m_sendResults.clear();
    m_resultsText.clear();
}

void SocialController::setTitleLoading(bool loading) {
    // The navigation item lets go of a title view it is given, so each post gets its own.
    if (loading) {
        if (!m_loading) {
            m_loading = new ActivityIndicator(ActivityIndicator::StyleWhite);
            m_loading->setHidesWhenStopped(true);
        }
        m_loading->startAnimating();
        navigationItem()->setTitleView(m_loading);
    } else {
        if (m_loading) {
            m_loading->stopAnimating();
        }
        navigationItem()->setTitleView(nullptr);
        m_loading = nullptr;
    }
}

// The text is a parameter because it can differ from the box: Return hands over the text with its
// line break, the button the text as it stands. An empty or one-character text is refused before
// anything changes, so the screen needs no cleaning up on that path.
void SocialController::startSending(const QString& text) {
    // One post at a time: a second press while one goes out would post twice.
    if (m_sending) {
        return;
    }
    if (text.size() < 2) {
        AlertManager::showWarningAlertWithText(qtTrId("MessageTextMissing"), nullptr);
        return;
    }
    // The list is read again here, as the networks may have changed since the balloons were made.
    const QList<SocialServicePtr> active = AccountManager::activeSocialServiceList();
    if (SocialPostRules::allTaken(active, m_sendResults)) {
        // Every network already has this text; a request now would reach nobody.
        deleteContent();
        clearResults();
        updateServices();
        AlertManager::showConfirmAlertWithText(qtTrId("SocialStatusUpdateSuccess"), nullptr);
        return;
    }
    // From here on the screen is busy until finishSending() undoes it: the flag, the work count,
    // the title's indicator and the locked text.
    m_sending = true;
    beginWork();
    setTitleLoading(true);
    // What is typed now would be erased by the success.
    m_msgTv->setEditable(false);
    // Two texts are kept: what is posted and what the box shows. After Return on "Hello" the first
    // has the line break and the second does not; textEdited() needs the second, or an untouched
    // box would look edited.
    m_finalText = text;
    m_resultsText = m_msgTv->text();
    Timers::singleShot(kPostDelayMs, this, [this] { sendUpdate(); });
}

void SocialController::sendUpdate() {
    // Worked out from the results so far: empty for a new text, and on a retry the ids of the
    // networks that already have it.
    const QStringList avoid = SocialPostRules::avoidList(m_sendResults);
    m_request = SocialMessageManager::sendSocialMessage(m_finalText, m_picture, avoid, this);
}

// Each outcome handler calls this, so the text is unlocked whether the post succeeded or not. The
// check of m_sending pairs one endWork() with each beginWork(), even if an outcome arrives when no
// post is running.
void SocialController::finishSending() {
    setTitleLoading(false);
    m_msgTv->setEditable(true);
    m_request.reset();
    if (m_sending) {
        m_sending = false;
        endWork();
    }
}

void SocialController::socialMessageSent(const Response&) {
    deleteContent();
    finishSending();
    AlertManager::showConfirmAlertWithText(qtTrId("SocialStatusUpdateSuccess"), nullptr);
    // Must come before updateServices(), which would otherwise still leave out the networks that
    // took the old text.
    clearResults();
    updateServices();
}

void SocialController::userMustConfigureServices() {
    finishSending();
    AlertManager::showWarningAlertWithText(qtTrId("UserMustConfigureSocialServices"), nullptr);
    showServicesConfiguration();
}

void SocialController::socialMessageErrorWithResponse(const Response* response) {
    finishSending();
    // Without a response the code is 0, which ends in the general alert below. Past that check the
    // code is 70, so the response is not null.
    const int code = response ? response->intCode() : 0;
    if (code != kPartlyFailed) {
        AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code),
                                               nullptr);
        return;
    }
    const QList<Response::Structure> entries = response->structureListForKey("s_");
    if (entries.isEmpty()) {
        // No network's code to show: the reply's own.
        AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code),
                                               nullptr);
        return;
    }
    // A single entry gets an alert with its own code instead of the results page, and
    // m_sendResults stays as it was, so the next try uses the same avoid list.
    if (entries.size() == 1) {
        AlertManager::showWarningAlertWithText(
            Response::alertStringFromResponseCode(intValue(entries.first().value("r"))), nullptr);
        return;
    }
    SocialPostRules::Results results;
    for (const Response::Structure& entry : entries) {
        // Keyed by the network's id as text, the form in which took() looks it up; if an id comes
        // twice, the later code wins.
        results.insert(entry.value("i"), entry.value("r"));
    }
    // A retry of this text went only to the others: what the earlier posts achieved stands.
    m_sendResults = SocialPostRules::merged(m_sendResults, results);
    auto* page = qobject_cast<SocialServiceResults*>(ScreenFactory::create("SocialServiceResults"));
    if (!page) {
        return;
    }
    page->setServiceList(AccountManager::socialServiceList());
    page->setResults(m_sendResults);
    // The balloons and the limit are not renewed here; viewWillAppear() does that from the merged
    // results when the user returns. The text stays in the box for the retry.
    pushWithBack(page);
}

void SocialController::socialMessageWithheld() {
    // Nothing went out: the text stays for a later try.
    finishSending();
    AlertManager::showWarningAlertWithText(
        Response::alertStringFromResponseCode(ResponseCodes::PasswordWithheld), nullptr);
}

void SocialController::showServicesConfiguration() {
    m_msgTv->resignFirstResponder();
    ViewController* screen = ScreenFactory::create("SocialServiceActivation");
    if (auto* page = qobject_cast<SocialServiceActivation*>(screen)) {
        // The page gets all networks, not just the active ones, since it is where they are
        // switched on.
        page->setServiceList(AccountManager::socialServiceList());
    }
    pushWithBack(screen);
}

// Takes the screen over: it is pushed, or deleted when there is no navigation controller to push
// it on. A null screen is allowed and does nothing.
void SocialController::pushWithBack(ViewController* screen) {
    NavigationController* navigation = navigationController();
    if (!screen || !navigation) {
        delete screen;
        return;
    }
    navigationItem()->setBackBarButtonItem(new BarButtonItem(qtTrId("Back")));
    navigation->pushViewController(screen, true);
}
