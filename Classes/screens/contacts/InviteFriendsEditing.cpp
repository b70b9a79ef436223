// The invite-friends screen's editing: the name field with its preview and keyboard, the
// hidden view that takes a backspace for the selected balloon, rotation.
#include "platform/ui/Label.h"
#include "platform/ui/OrientationManager.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextRange.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/recipients/ContactListContainer.h"
#include "screens/contacts/InviteFriendsController.h"

namespace {
const QString kHiddenText = QStringLiteral(".");
}

void InviteFriendsController::useHiddenTf() {
    m_hiddenTf->setText(kHiddenText);
    m_hiddenTf->moveCursor(QTextCursor::End);
    m_hiddenTf->becomeFirstResponder();
}

bool InviteFriendsController::shouldChangeTextInRange(TextView*, const TextRange& range,
                                                      const QString&) {
    if (range.length == 1) {
        m_contactView->removeOrSelectContact();
        updateContactList();
    }
    m_hiddenTf->setText(kHiddenText);
    m_hiddenTf->moveCursor(QTextCursor::End);
    return false;
}

void InviteFriendsController::updateMsgText() {
    if (!isViewLoaded()) {
        return;
    }
    QString text = m_rawText;
    m_msgText->setText(text.replace("%NAME%", m_nameField->text()));
}

bool InviteFriendsController::shouldChangeCharactersInRange(TextField*, const TextRange&,
                                                            const QString&) {
    m_scheduler->schedule(kPreviewDelayMs, [this]() { updateMsgText(); });
    return true;
}

void InviteFriendsController::textFieldDidBeginEditing(TextField*) {
    // The amount taken is kept, so the end of editing gives back exactly that.
    m_keyboardShrink = int(OrientationManager::keyboardHeight(this));
    layoutScrollView();
}

void InviteFriendsController::textFieldDidEndEditing(TextField*) {
    updateMsgText();
    m_keyboardShrink = 0;
    layoutScrollView();
}

bool InviteFriendsController::textFieldShouldReturn(TextField* field) {
    field->resignFirstResponder();
    if (field == m_nameField) {
        sendInvites();
    }
    return true;
}

void InviteFriendsController::didRotateFromInterfaceOrientation(int) {
    if (m_keyboardShrink > 0) {
        // The keyboard of the new orientation has its own height.
        m_keyboardShrink = int(OrientationManager::keyboardHeight(this));
    }
    layoutScrollView();
    updateContactList();
}

void InviteFriendsController::autoFirstResponder() {
    if (!m_contactList.isEmpty()) {
        m_nameField->becomeFirstResponder();
    }
}

void InviteFriendsController::viewDidAppear(bool) {
    autoFirstResponder();
}
