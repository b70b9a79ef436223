// The composer's editing: the text and its counter, the send button, the special-number
// status, the picture and the account switch's host.
#include <QPushButton>

#include "model/ServiceId.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/accountpicker/AccountSwitch.h"
#include "screens/blocks/accountpicker/OverlayTransition.h"
#include "screens/blocks/textbox/ComposerTextBox.h"
#include "screens/blocks/textbox/PictureAttachment.h"
#include "screens/composer/MessageComposer.h"
#include "screens/composer/MessageComposerTable.h"

// While there is no text view, the message's own content is the answer, and with no message either
// an empty string; once the view exists, it alone is asked.
QString MessageComposer::messageText() const {
    if (m_msgTv) {
        return m_msgTv->text();
    }
    return m_msg ? m_msg->content() : QString();
}

// Does nothing without a text view: the text is not put into m_msg instead. The box is told of the
// change by hand after the text is in place, so that its change handling and the counter work on
// the new text.
void MessageComposer::setMessageText(const QString& text) {
    if (m_msgTv) {
        m_msgTv->setText(text);
        m_textBox->textViewDidChange();
        m_textBox->updateCounterValue();
    }
}

void MessageComposer::setCurrentMaxLength(int maxLength) {
    if (m_textBox) {
        m_textBox->setMaxLength(maxLength);
        m_textBox->updateCounterValue();
    }
}

void MessageComposer::updateCounterValue() {
    if (m_textBox) {
        m_textBox->updateCounterValue();
    }
}

void MessageComposer::sendButtonTouched() {
    if (isSending()) {
        cancelSending();
    } else {
        sendMessage();
    }
}

void MessageComposer::updateSpecialNumberStatus(int status) {
    m_specialNumberStatus = status;
    if (m_table) {
        m_table->updateSpecialNumberStatus(status);
    }
}

// Needs a message to be set. It is emptied in place rather than replaced, so whoever holds the
// same pointer sees it empty, and this comes first because the table's rows are filled from it.
void MessageComposer::resetMessage() {
    m_msg->reset();
    updateSpecialNumberStatus(0);
    m_edited = false;
    if (m_table) {
        m_table->resetTable();
        m_table->reloadTable();
    }
}

void MessageComposer::removePicture() {
    if (m_pictureAttachment) {
        m_pictureAttachment->removePicture();
    } else if (m_msg) {
        m_msg->removePicture();
    }
}

void MessageComposer::showImagePicker() {
    if (m_pictureAttachment) {
        m_pictureAttachment->showImagePicker();
    }
}

bool MessageComposer::pictureAllowed() const {
    const AccountPtr account = m_msg ? m_msg->account() : nullptr;
    return account && account->service() && account->service()->sId() == ServiceIdStandard;
}

void MessageComposer::picturePicked() {
    if (m_pictureAttachment) {
        m_pictureAttachment->addPictureThumb(picture());
    }
    autoFirstResponder();
}

// The picker stays shut while a batch runs: m_batchServiceId holds for the whole batch, and each
// recipient's copy is made from m_msg only when its turn comes, so a switch halfway would mix two
// accounts.
void MessageComposer::showAccounts() {
    if (m_accountSwitch && !isSending()) {
        m_accountSwitch->showAccounts();
    }
}

void MessageComposer::hideAccountPicker() {
    if (m_accountSwitch) {
        m_accountSwitch->hideAccountPicker();
    }
}

void MessageComposer::forceUpdateAccount(const AccountPtr& account) {
    if (m_accountSwitch) {
        m_accountSwitch->forceUpdateAccount(account);
    }
}

void MessageComposer::accountRowReloaded() {
    if (m_accountSwitch) {
        m_accountSwitch->accountMayHaveChanged();
    }
}

void MessageComposer::setSelectItemShown(bool shown) {
    navigationItem()->setRightBarButtonItem(shown ? m_selectAccountBtn : m_deleteBtn);
}

void MessageComposer::showInOverlay(QWidget* overlayView, double seconds) {
    m_transition->show(overlayView, int(seconds * 1000));
}

void MessageComposer::hideOverlay(double seconds) {
    m_transition->hide(int(seconds * 1000));
}

QObject* MessageComposer::questionView() {
    return view();
}
