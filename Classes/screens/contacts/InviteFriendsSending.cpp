// The invite-friends screen's sending: the checks, the request, the outcomes and the report.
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
    // One request at a time: the button and the return key do nothing while one runs.
    if (m_sending) {
        return;
    }
    const QString name = nameField()->text();
    if (name.size() <= 2) {
        AlertManager::showWarningAlertWithText(qtTrId("NameMissingAlert"), nullptr);
        m_nameField->becomeFirstResponder();
        return;
    }
    if (m_contactList.isEmpty()) {
        return;
    }
    // The report maps the reply onto the invitees as they are now, whatever changes meanwhile.
    m_sent = m_contactList.contacts();
    if (!InviteManager::sendInvite(m_sent, name, this)) {
        return;
    }
    m_sending = true;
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
    if (NavigationController* stack = navigationController()) {
        stack->popToRootViewControllerAnimated(true);
    }
    endWork();
}

void InviteFriendsController::inviteError(const Response& response) {
    m_sending = false;
    setTitleLoading(false);
    const int code = response.intCode();
    if (m_sent.size() > 1 && code == 70) {
        showReportView(InviteReport::rows(m_sent, response));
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
    screen->view();
    screen->setReportList(report);
    auto* retry = new BarButtonItem(qtTrId("RetrySend"), BarButtonItem::StyleBordered,
                                    screen->navigationItem());
    connect(retry, &BarButtonItem::triggered, this, [this]() { retrySend(); });
    screen->navigationItem()->setRightBarButtonItem(retry);
    m_report = screen;
    navigationItem()->setBackBarButtonItem(
        new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, this));
    if (NavigationController* stack = navigationController()) {
        stack->pushViewController(screen, true);
    }
}

void InviteFriendsController::retrySend() {
    const QList<ContactPtr> again = InviteReport::failed(m_sent, m_lastReport);
    NavigationController* stack = navigationController();
    if (stack != nullptr && m_report && stack->topViewController() == m_report) {
        stack->popViewControllerAnimated(true);
    }
    if (again.isEmpty()) {
        return;
    }
    m_contactList.clear();
    for (const ContactPtr& contact : again) {
        m_contactList.insert(contact);
    }
    updateContactList();
    sendInvites();
}
