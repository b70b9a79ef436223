/*
 * Sends an invitation with this object as the one that answers, and turns each answer into an
 * alert: a confirmation for success, a warning with the text of the response code for a failure.
 */
#include "screens/composer/ComposerInvitation.h"

#include "managers/AlertManager.h"
#include "managers/InviteManager.h"
#include "service/Response.h"

void ComposerInvitation::invite(const ContactPtr& contact) {
    // A null contact sends nothing and shows no alert.
    if (contact) {
        InviteManager::sendInvite({contact}, this);
    }
}

void ComposerInvitation::inviteSuccess(const Response&) {
    AlertManager::showConfirmAlertWithText(qtTrId("InviteSent"), nullptr);
}

void ComposerInvitation::inviteError(const Response& response) {
    AlertManager::showWarningAlertWithText(
        Response::alertStringFromResponseCode(response.intCode()), nullptr);
}

void ComposerInvitation::messageError(int code) {
    AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(code), nullptr);
}
