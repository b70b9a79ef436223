/*
 * Builds the settings tab as one table and rebuilds that table whole whenever something it shows
 * has changed. Loading the view shows a waiting credit, then asks for the credit and the
 * announcement status; the answers come back through the delegate methods, update the members and
 * rebuild the rows. Taps arrive in cellSelected by row tag, and the tags there must match those
 * given in buildEditorTable. Requests under way are tracked, so that coming back to the tab asks
 * again only for what is absent or out of date.
 */
#include "screens/settings/OtherSettingsManager.h"

#include <QEvent>
#include <QVBoxLayout>

#include "managers/AccountManager.h"
#include "managers/AlertManager.h"
#include "managers/CreditManager.h"
#include "managers/MirvoInManager.h"
#include "model/User.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "screens/blocks/editor/MirvoEditorTable.h"
#include "screens/credit/CreditRules.h"
#include "screens/credit/MirvoInfoPage.h"
#include "screens/main/InboxRefreshing.h"
#include "screens/settings/AddressBookAnalysisRun.h"
#include "screens/settings/OtherSettingsRules.h"
#include "screens/settings/SettingsWebPage.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "service/ResponseCode.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"

MIRVO_REGISTER_SCREEN("OtherSettings", OtherSettingsManager)

OtherSettingsManager::OtherSettingsManager(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent), m_editorTable(new MirvoEditorTable(this)) {}

// The pointer is null when a parent widget has already deleted the switch, and deleting null does
// nothing, so the switch is never deleted twice.
OtherSettingsManager::~OtherSettingsManager() {
    // A cell that let the switch go leaves it with nobody.
    delete m_downloadSwitch.data();
}

void OtherSettingsManager::loadView() {
    auto* root = new QWidget;
    root->setObjectName("otherSettings");
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editorTable->view());
    // The root is its first parent, so the switch has an owner even when push is chosen and no row
    // ever borrows it.
    m_downloadSwitch = new Switch(root);
    m_downloadSwitch->setObjectName("downloadSwitch");
    m_downloadSwitch->hide();
    // The member itself is passed on, as valueChanged knows this switch by its pointer and not by
    // a tag.
    connect(m_downloadSwitch, &Switch::valueChanged, this,
            [this]() { valueChanged(m_downloadSwitch); });
    setView(root);
    // The tab reappears by being shown (a tab switch, the main screen back on top).
    root->installEventFilter(this);
    m_analysis = new AddressBookAnalysisRun(nullptr, root, this);
}

void OtherSettingsManager::viewDidLoad() {
    m_showCreditPopup = false;
    // Set before the table is built, so the first row shown says the credit is awaited.
    // creditRequestFailed compares with this same text.
    m_creditValue = qtTrId("PendingRequest");
    buildEditorTable();
    askCredit(false);
    m_editorTable->setSelectionDelegate(this);
    // Set before the request goes out: an answer given at once clears the flag, and setting it
    // afterwards would block later asks.
    m_statusRequested = true;
    MirvoInManager::requestNotificationStatusWithDelegate(this);
}

// Only 0 and 1 decide here. Both -1 (no reply yet) and 2 (a reply with an unknown type) fall back
// on the stored setting.
bool OtherSettingsManager::pushChosen() const {
    if (m_originalStatus == 0 || m_originalStatus == 1) {
        return m_originalStatus == 1;
    }
    return SettingsManager::readValueForKey(SettingsKeys::PushNotification) == "1";
}

void OtherSettingsManager::buildEditorTable() {
    // A direct build also cancels a queued one: the queued call finds the flag down and does
    // nothing.
    m_rebuildPending = false;
    const bool push = pushChosen();
    QList<EditorRow> receive{EditorRow::summary(qtTrId("ReceiveSMSNow"), QString(), 201)};
    receive[0].hideArrow = true;
    // The start-up download row exists only while rings are chosen. The switch is set from the
    // stored value first, where "2" is on and anything else is off.
    if (!push) {
        m_downloadSwitch->setOn(SettingsManager::readValueForKey(SettingsKeys::StartupDownload) ==
                                "2");
        receive << EditorRow::customViewRow(qtTrId("StartupDownload"), m_downloadSwitch, true, 202);
    }
    EditorRow credit = EditorRow::summary(qtTrId("MirvoCredit"), m_creditValue, 301);
    credit.hideArrow = true;
    QList<EditorRow> creditRows{credit,
                                EditorRow::summary(qtTrId("TransferCredit"), QString(), 302),
                                EditorRow::summary(qtTrId("BuyCredit"), QString(), 303)};
    // Both rows are drawn from one value, so exactly one of the two is on after every build.
    QList<EditorRow> announcements{
        EditorRow::switchRow(qtTrId("PushNotifications"), this, kPushSwitchTag, push, 401),
        EditorRow::switchRow(qtTrId("Buzz"), this, kBuzzSwitchTag, !push, 402)};
    EditorRow country = EditorRow::textField(
        qtTrId("CountryCode"), kCountryCodeTag,
        SettingsManager::readValueForKey(SettingsKeys::DefaultCountryCode), this, 601);
    country.tfLeftMargin = 190;
    country.tfWidth = 80;
    country.tfAlign = EditorTextAlignment::Right;
    country.tfType = TextField::KeyboardNumberPad;
    QList<EditorRow> messages{country,
                              EditorRow::summary(qtTrId("AntiSpamFilter"), QString(), 602)};
    QList<EditorRow> updates{EditorRow::summary(qtTrId("AddressBook"), QString(), 501),
                             EditorRow::summary(qtTrId("ServicesSettings"), QString(), 502)};
    EditorRow version = EditorRow::summary(qtTrId("Version"), kVersion, 702);
    version.hideArrow = true;
    QList<EditorRow> info{EditorRow::summary(qtTrId("MirvoInfo"), QString(), 701), version};
    // The sections go in before the lookups below, which find the field and the switches of these
    // rows by tag.
    m_editorTable->setSections({
        {qtTrId("ReceiveSMSMirvo"), receive},
        {qtTrId("Credit"), creditRows},
        {qtTrId("NotificationsSettings"), announcements},
        {qtTrId("MessageSettings"), messages},
        {qtTrId("Updates"), updates},
        {qtTrId("Info"), info},
    });
    // Taken by a tap only: the keyboard never opens on its own when an alert closes.
    if (TextField* code = m_editorTable->textFieldWithTag(kCountryCodeTag)) {
        code->setFocusPolicy(Qt::ClickFocus);
    }
    // Nothing may be chosen before the service has said what it holds.
    for (int tag : {kPushSwitchTag, kBuzzSwitchTag}) {
        if (Switch* item = m_editorTable->switchWithTag(tag)) {
            item->setEnabled(hasNotificationStatus());
        }
    }
}

// Several calls within one event give a single rebuild, since the flag stays up until the table is
// built.
void OtherSettingsManager::rebuildLater() {
    if (m_rebuildPending) {
        return;
    }
    m_rebuildPending = true;
    QMetaObject::invokeMethod(
        this,
        [this]() {
            if (m_rebuildPending)
                buildEditorTable();
        },
        Qt::QueuedConnection);
}

// Takes the screen over: it goes on the parent's navigation stack, as the tab is shown inside the
// parent, and is deleted when there is no stack to take it.
void OtherSettingsManager::push(ViewController* screen, bool backButton) {
    ViewController* parent = parentController();
    NavigationController* navigation = parent ? parent->navigationController() : nullptr;
    if (screen == nullptr || navigation == nullptr) {
        delete screen;
        return;
    }
    if (backButton) {
        parent->navigationItem()->setBackBarButtonItem(new BarButtonItem(qtTrId("Back")));
    }
    navigation->pushViewController(screen, true);
}

void OtherSettingsManager::askCredit(bool popup) {
    // A quiet ask never takes back a popup the user is still waiting for.
    m_showCreditPopup = m_showCreditPopup || popup;
    // Counted per request, as a tap can ask while the tab's own request is still out. With two
    // out, the first answer brings the popup and the spinner stays until the second.
    ++m_creditRequests;
    // Noted when asking, not when answered: a change made while the request is out leaves the two
    // counts different, and the credit is asked for again at the next showing.
    m_creditAskedAt = CreditManager::creditChanges();
    if (popup) {
        auto* spinner = new ActivityIndicator(ActivityIndicator::StyleWhite);
        spinner->setObjectName("loading");
        m_loading = spinner;
        if (parentController() != nullptr) {
            parentController()->navigationItem()->setTitleView(spinner);
        }
        spinner->startAnimating();
    }
    CreditManager::getCreditWithDelegate(this);
}

void OtherSettingsManager::stopLoading() {
    if (m_creditRequests > 0) {
        --m_creditRequests;
    }
    // The spinner goes with the last answer only. It may also be absent, as quiet asks show none.
    if (m_creditRequests > 0 || m_loading == nullptr) {
        return;
    }
    m_loading->stopAnimating();
    // The title is cleared only if it still holds this spinner, so a title view set by someone
    // else meanwhile is kept.
    if (parentController() != nullptr &&
        parentController()->navigationItem()->titleView() == m_loading) {
        parentController()->navigationItem()->setTitleView(nullptr);
    }
}

void OtherSettingsManager::cellSelected(int cellTag) {
    switch (cellTag) {
        case 201:
            // The parent does the receiving; one that does not offer InboxRefreshing leaves the
            // tap without effect.
            if (auto* main = dynamic_cast<InboxRefreshing*>(parentController())) {
                main->refreshMirvoIn();
            }
            break;
        case 301:
            askCredit(true);
            break;
        case 302:
            push(ScreenFactory::create("CreditPanel"), true);
            break;
        case 303:
            openBuyCredit();
            break;
        case 501:
            m_analysis->ask(nullptr);
            break;
        case 502:
            push(ScreenFactory::create("UpdateView"), true);
            break;
        case 601:
            if (TextField* field = m_editorTable->textFieldWithTag(kCountryCodeTag)) {
                field->becomeFirstResponder();
            }
            break;
        case 602:
            push(ScreenFactory::create("AntiSpamController"), true);
            break;
        case 701:
            openInfo();
            break;
        default:
            break;
    }
    // The highlight is taken off after the action, also for rows that do nothing when tapped, such
    // as the version (702).
    if (cellTag > 0) {
        m_editorTable->deselectCellWithTag(cellTag, true);
    }
}

void OtherSettingsManager::openBuyCredit() {
    const User* user = User::getInstance();
    const QUrl address = OtherSettingsRules::buyCreditAddress(
        RequestManager::pageUrl(qtTrId("BuyCreditURL")), user->username(), user->password());
    // An empty address means the rules refused the page's base address, so the user is told and no
    // browser is made.
    if (address.isEmpty()) {
        AlertManager::showWarningAlertWithText(qtTrId("PageNotLoaded"), nullptr);
        return;
    }
    auto* page = qobject_cast<SettingsWebPage*>(ScreenFactory::create("WizardBrowser"));
    if (page == nullptr) {
        return;
    }
    page->setTitle(qtTrId("BuyCredit"));
    push(page, true);
    page->loadAddress(address);
}

void OtherSettingsManager::openInfo() {
    auto* page = qobject_cast<MirvoInfoPage*>(ScreenFactory::create("MirvoInfo"));
    if (page == nullptr) {
        return;
    }
    page->setTitle(qtTrId("MirvoInfo"));
    page->setTiers(OtherSettingsRules::infoTiers(AccountManager::mirvoServiceList()));
    push(page, true);
}

void OtherSettingsManager::creditValue(const QString& credit) {
    // The row gets the figure as CreditRules words it, while the popup below shows the service's
    // text unchanged.
    m_creditValue = CreditRules::creditShown(credit);
    if (m_showCreditPopup) {
        m_showCreditPopup = false;
        AlertManager::showWarningAlertWithText(credit, nullptr);
    }
    stopLoading();
    buildEditorTable();
}

void OtherSettingsManager::creditRequestWithheld() {
    // Told only when the user tapped the row; the tab's own asks stay quiet.
    if (m_showCreditPopup) {
        // The alert comes before creditRequestFailed, which lowers the flag tested here and also
        // counts the request as ended.
        AlertManager::showWarningAlertWithText(
            Response::alertStringFromResponseCode(ResponseCodes::PasswordWithheld), nullptr);
    }
    creditRequestFailed();
}

void OtherSettingsManager::creditRequestFailed() {
    // The core has queued the one alert; the row stops waiting.
    m_showCreditPopup = false;
    // Only the waiting text gives way to "-"; a figure read earlier stays on the row. The "-" also
    // makes viewDidAppear ask again.
    if (m_creditValue == qtTrId("PendingRequest")) {
        m_creditValue = QStringLiteral("-");
    }
    stopLoading();
    buildEditorTable();
}

void OtherSettingsManager::viewDidAppear(bool) {
    if (!isViewLoaded()) {
        return;
    }
    buildEditorTable();
    // Asked at load before a login had succeeded, say: asked again when the tab comes back.
    if (!hasNotificationStatus() && !m_statusRequested) {
        m_statusRequested = true;
        MirvoInManager::requestNotificationStatusWithDelegate(this);
    }
    if (m_creditRequests == 0 && m_creditValue == QStringLiteral("-")) {
        askCredit(false);
    }
    // If the line above has just asked, the request under way or the freshly noted count normally
    // keeps this from asking twice.
    askCreditIfChanged(isViewLoaded() && view()->isVisible());
}

// Only watches: the event goes on to the base class, so showing the view works as usual.
bool OtherSettingsManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && isViewLoaded() && watched == view()) {
        askCreditIfChanged(true);
    }
    return ViewController::eventFilter(watched, event);
}

void OtherSettingsManager::askCreditIfChanged(bool shown) {
    // A figure on screen is current: once the tab shows again after a transfer or a send has
    // changed the credit since it was read, it is asked for again.
    if (shown && m_creditRequests == 0 && m_creditAskedAt != CreditManager::creditChanges()) {
        askCredit(false);
    }
}

void OtherSettingsManager::viewWillDisappear(bool) {
    endEditing();
}

// Gives up the focus only when the country code field has it, so leaving or rotating ends an edit
// under way and otherwise changes nothing.
void OtherSettingsManager::endEditing() {
    if (TextField* field = m_editorTable->textFieldWithTag(kCountryCodeTag)) {
        if (field->hasFocus()) {
            field->resignFirstResponder();
        }
    }
}

void OtherSettingsManager::didRotateFromInterfaceOrientation(int) {
    if (isViewLoaded()) {
        m_editorTable->reloadData();
    }
}

// Not a plain question: asking it on a loaded view also ends the country code edit. Every
// orientation but upside down is accepted.
bool OtherSettingsManager::shouldAutorotateToInterfaceOrientation(int orientation) {
    if (isViewLoaded()) {
        endEditing();
    }
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
