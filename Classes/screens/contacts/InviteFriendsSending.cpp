// The invite-friends screen's sending: the checks, the request, the outcomes and the report.
#include <algorithm>

#include "managers/AlertManager.h"
#include "managers/InviteManager.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TextField.h"
#include "screens/contacts/InviteFriendsController.h"
#include "screens/contacts/InviteReport.h"
#include "screens/sending/ReportTableController.h"
#include "service/Response.h"

void InviteFriendsController::sendInvites() {
    sendInvitesTo(m_contactList.contacts());
}

void InviteFriendsController::sendInvitesTo(const QList<ContactPtr>& invitees) {
    // One request at a time: the button and the return key do nothing while one runs.
    if (m_sending) {
        return;
    }
    // The accessor loads the view if needed, so the direct use of m_nameField below is not null.
    const QString name = nameField()->text();
    // At least three characters are needed, and spaces count: "Al" is refused, "Ann" passes. This
    // comes before the test for invitees, so a short name is reported even when nobody is listed.
    if (name.size() <= 2) {
        AlertManager::showWarningAlertWithText(qtTrId("NameMissingAlert"), nullptr);
        m_nameField->becomeFirstResponder();
        return;
    }
    if (invitees.isEmpty()) {
        return;
    }
    // The report maps the reply onto the invitees as they are now, whatever changes meanwhile.
    m_sent = invitees;
    // When no request was started the flag stays off, so the user can try again at once.
    if (!InviteManager::sendInvite(m_sent, name, this)) {
        return;
    }
    m_sending = true;
    // Balanced by the endWork that closes each of the three outcomes.
    beginWork();
    setTitleLoading(true);
}

void InviteFriendsController::setTitleLoading(bool loading) {
    if (loading) {
        m_loading = new ActivityIndicator;
        m_loading->startAnimating();
        navigationItem()->setTitleView(m_loading);
    } else {
        navigationItem()->setTitleView(nullptr);
        m_loading = nullptr;
    }
}

void InviteFriendsController::inviteSuccess(const Response&) {
    m_sending = false;
    setTitleLoading(false);
    AlertManager::showConfirmAlertWithText(qtTrId("InviteSent"), nullptr);
    // Invitees added while the request ran were not invited: the screen stays for them.
    for (const ContactPtr& contact : m_sent) {
        if (contact) {
            m_contactList.remove(contact->formattedPhoneNumber());
        }
    }
    // If A and B were sent and C was added meanwhile, C is left and the screen stays. Only an
    // empty list leads back to the root.
    if (!m_contactList.isEmpty()) {
        updateContactList();
    } else if (NavigationController* stack = navigationController()) {
        stack->popToRootViewControllerAnimated(true);
    }
    // Comes after the last use of the members, since beginWork is what keeps a controller alive
    // once it has left its stack.
    endWork();
}

// Three ways to tell the user. Three invitees and code 70 give a report if it has rows; three with
// another code, or no rows, give one alert for that code; a single invitee gets an alert for the
// code refusalCode finds in the response. The invitees stay listed in all three.
void InviteFriendsController::inviteError(const Response& response) {
    m_sending = false;
    setTitleLoading(false);
    const int code = response.intCode();
    const QList<ReportRow> report =
        m_sent.size() > 1 && code == 70 ? InviteReport::rows(m_sent, response) : QList<ReportRow>();
    if (!report.isEmpty()) {
        showReportView(report);
    } else if (m_sent.size() > 1) {
        AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code),
                                               nullptr);
    } else {
        AlertManager::showWarningAlertWithText(
            Response::alertStringFromResponseCode(InviteReport::refusalCode(response)), nullptr);
    }
    endWork();
}

void InviteFriendsController::messageError(int code) {
    m_sending = false;
    setTitleLoading(false);
    AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code), nullptr);
    endWork();
}

void InviteFriendsController::showReportView(const QList<ReportRow>& report) {
    m_lastReport = report;
    auto* screen = new ReportTableController;
    // Loads the report's view before the rows are handed to it.
    screen->view();
    screen->setReportList(report);
    auto* retry = new BarButtonItem(qtTrId("RetrySend"), BarButtonItem::StyleBordered,
                                    screen->navigationItem());
    // With this controller as context, the connection ends when it is destroyed, even if the
    // button still exists.
    connect(retry, &BarButtonItem::triggered, this, [this]() { retrySend(); });
    screen->navigationItem()->setRightBarButtonItem(retry);
    m_report = screen;
    navigationItem()->setBackBarButtonItem(
        new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, this));
    if (NavigationController* stack = navigationController()) {
        stack->pushViewController(screen, true);
    }
}

// If A, B and C were sent, B failed and D was added since, the list becomes B, D and the request
// goes to B alone. A and C drop out as already invited, and D waits for the next send.
void InviteFriendsController::retrySend() {
    const QList<ContactPtr> again = InviteReport::failed(m_sent, m_lastReport);
    NavigationController* stack = navigationController();
    // Pops only while the report is on top, so that no other screen is removed by mistake.
    if (stack != nullptr && m_report && stack->topViewController() == m_report) {
        stack->popViewControllerAnimated(true);
    }
    if (again.isEmpty()) {
        return;
    }
    // The failed ones, then whoever the user added while the request ran.
    QList<ContactPtr> added;
    for (const ContactPtr& contact : m_contactList.contacts()) {
        const QString number = contact->formattedPhoneNumber();
        // Compared by formatted number, as in the list; null entries in m_sent match nothing.
        if (std::none_of(m_sent.begin(), m_sent.end(), [&number](const ContactPtr& sent) {
                return sent && sent->formattedPhoneNumber() == number;
            })) {
            added.append(contact);
        }
    }
    m_contactList.clear();
    for (const ContactPtr& contact : again + added) {
        m_contactList.insert(contact);
    }
    updateContactList();
    // Comes last because it replaces m_sent, which the steps above still read.
    sendInvitesTo(again);
}
