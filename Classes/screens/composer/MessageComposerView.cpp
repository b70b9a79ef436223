// The composer's widgets: the recipients and account table, the text box with its counter and
// the send button, the overlay container, focus and rotation.
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/accountpicker/AccountOverlay.h"
#include "screens/blocks/accountpicker/AccountSwitch.h"
#include "screens/blocks/accountpicker/OverlayTransition.h"
#include "screens/blocks/textbox/ComposerTextBox.h"
#include "screens/blocks/textbox/PictureAttachment.h"
#include "screens/blocks/textbox/TextBoxBar.h"
#include "screens/composer/ComposerBatch.h"
#include "screens/composer/ContactCell.h"
#include "screens/composer/MessageComposer.h"
#include "screens/composer/MessageComposerTable.h"

MIRVO_REGISTER_SCREEN("MessageComposer", MessageComposer)

void MessageComposer::buildView() {
    // The build order matters: the table, the text bar and the overlay must exist before
    // layoutView() near the end, which uses them unchecked. A message must be set too, because
    // m_msg is read here without a null check.
    setTitle(qtTrId("Compose"));
    auto* back = new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, this);
    connect(back, &BarButtonItem::triggered, this, [this] {
        // Without a navigation stack the tap does nothing; with one, it leaves every screen above
        // the root, not just this one.
        if (navigationController()) {
            navigationController()->popToRootViewControllerAnimated(true);
        }
    });
    navigationItem()->setLeftBarButtonItem(back);
    m_deleteBtn = new BarButtonItem(qtTrId("Delete"), BarButtonItem::StyleBordered, this);
    connect(m_deleteBtn, &BarButtonItem::triggered, this, [this] { deleteMessageContent(); });
    // Created and connected here but not placed: the bar starts with m_deleteBtn on its right
    // side.
    m_selectAccountBtn = new BarButtonItem(qtTrId("Select"), BarButtonItem::StyleBordered, this);
    connect(m_selectAccountBtn, &BarButtonItem::triggered, this, [this] { hideAccountPicker(); });
    navigationItem()->setRightBarButtonItem(m_deleteBtn);

    QWidget* screen = view();
    screen->setObjectName("composerView");
    // The id selector keeps the white background from being inherited by the child widgets.
    screen->setStyleSheet("#composerView { background: white; }");
    m_table = new MessageComposerTable(this);
    m_table->tableView()->setParent(screen);
    m_table->setParentContainer(this);
    m_table->setMsg(m_msg);
    m_table->updateSpecialNumberStatus(m_specialNumberStatus);

    ComposerTextBox::Policy policy;
    policy.specialCharacters = Message::specialCharacters();
    policy.widthFromScreen = true;
    m_textBar = new TextBoxBar(screen, policy, this);
    m_textBox = m_textBar->textBox();
    m_msgTv = m_textBar->textView();
    m_sendBtn = m_textBar->sendButton();
    connect(m_textBar, &TextBoxBar::returnTyped, this, [this] { sendMessage(); });
    connect(m_textBar, &TextBoxBar::sendTouched, this, [this] { sendButtonTouched(); });
    connect(m_textBar, &TextBoxBar::pictureTouched, this, [this] { showImagePicker(); });
    m_pictureAttachment = new PictureAttachment(this, m_textBox, this);
    // Takes the space the growing text box needs from the table: a grow of 18 turns a table 200
    // high into one of 182. The change lasts until layoutView() next sets the whole geometry.
    connect(m_textBox, &ComposerTextBox::contentGaveWay, this, [this](int grow) {
        QWidget* table = m_table->tableView();
        table->resize(table->width(), table->height() - grow);
    });

    // The overlay container holds the sending overlay or the account picker over everything.
    auto* overlay = new AccountOverlay(screen);
    overlay->setParentController(this);
    m_transitionView = overlay;
    m_transition = new OverlayTransition(m_transitionView, this);
    m_loadingView = new QWidget;
    m_loadingView->setObjectName("loadingView");
    m_loadingView->setStyleSheet("#loadingView { background: rgba(0, 0, 0, 160); }");
    auto* layout = new QVBoxLayout(m_loadingView);
    m_sendingLbl = new QLabel(m_loadingView);
    m_sendingLbl->setTextFormat(Qt::PlainText);
    m_sendingLbl->setAlignment(Qt::AlignCenter);
    m_sendingLbl->setStyleSheet(
        "color: white; background: transparent; font-weight: bold; font-size: 16px;");
    layout->addWidget(m_sendingLbl);

    // While a text input has the keyboard, the text area sits above it, as on the handset.
    if (PhoneWindow* window = PhoneWindow::instance()) {
        connect(window, &PhoneWindow::keyboardChanged, this, [this] { layoutView(); });
    }

    m_accountSwitch = new AccountSwitch(this, this);
    m_accountSwitch->takeMaxLengthFromMessage();
    m_msgTv->setText(m_msg->content());
    if (!m_msg->picture().isNull()) {
        m_pictureAttachment->addPictureThumb(m_msg->picture());
    }
    layoutView();
    // With recipients already chosen, typing can go on in the text. Otherwise the focus is left to
    // autoFirstResponder(), which viewDidAppear() calls.
    if (!m_msg->receivers().isEmpty()) {
        m_msgTv->becomeFirstResponder();
    }
}

// Stacks the screen from the bottom up: the text bar is laid out first because the height it
// returns decides what is left for the table. With a bottom of 200 and a bar 44 high, the table
// gets 156. Runs again when the keyboard changes, the screen appears or the device has rotated.
void MessageComposer::layoutView() {
    QWidget* screen = view();
    const int width = screen->width();
    const int bottom = TextBoxBar::bottomOn(screen, interfaceOrientation());
    const int barHeight = m_textBar->layout(width, bottom, isLandscape());
    m_table->tableView()->setGeometry(0, 0, width, bottom - barHeight);
    // Comes after the table's geometry, so that a contentGaveWay raised from here trims the new
    // height and is not overwritten by it.
    m_textBox->textViewDidChange();
    if (m_transitionView->isVisible()) {
        m_transitionView->setGeometry(screen->rect());
    }
}

// Null until buildView() has made the text bar.
QPushButton* MessageComposer::pictureButton() const {
    return m_textBar ? m_textBar->pictureButton() : nullptr;
}

void MessageComposer::viewWillAppear(bool) {
    m_batch->composerWillAppear();
    if (m_table) {
        m_table->reloadTable();
    }
}

void MessageComposer::viewDidAppear(bool) {
    // Lays out before giving the focus, since opening the keyboard can bring layoutView() back
    // through keyboardChanged.
    layoutView();
    autoFirstResponder();
}

void MessageComposer::viewWillDisappear(bool) {
    // The default draft keeps what was typed.
    if (m_msg && m_msgTv) {
        m_msg->setContent(m_msgTv->text());
    }
}

// Saves the typed text when the program ends. A set m_batchDraft gets the text in place of m_msg,
// which then stays as it was.
void MessageComposer::applicationWillTerminate() {
    const MessagePtr draft = m_batchDraft ? m_batchDraft : m_msg;
    if (draft && m_msgTv) {
        draft->setContent(m_msgTv->text());
    }
}

bool MessageComposer::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != 2;
}

void MessageComposer::didRotateFromInterfaceOrientation(int) {
    if (m_table) {
        // The parameter is ignored: isLandscape() reads the current orientation. The table
        // switches before layoutView() sizes it.
        isLandscape() ? m_table->toLandscape() : m_table->toPortrait();
        layoutView();
    }
}

bool MessageComposer::isLandscape() const {
    return isLandscapeOrientation(interfaceOrientation());
}

void MessageComposer::giveFocusToTextArea() {
    if (m_msgTv) {
        m_msgTv->becomeFirstResponder();
    }
}

// Puts the keyboard where the next input is due: in the text once there are recipients, else in
// the number field. m_msgTv needs no check of its own, as buildView() makes it along with the
// table.
void MessageComposer::autoFirstResponder() {
    if (!m_table || !m_msg) {
        return;
    }
    if (!m_msg->receivers().isEmpty()) {
        m_msgTv->becomeFirstResponder();
        m_table->contactsCell()->dismissTextField();
    } else {
        m_msgTv->resignFirstResponder();
        m_table->contactsCell()->showPhoneNumberKeyboard();
    }
}

// Either input may hold the keyboard, so both are told to give it up.
void MessageComposer::dismissKeyboard() {
    if (m_msgTv) {
        m_msgTv->resignFirstResponder();
    }
    if (m_table) {
        m_table->contactsCell()->dismissTextField();
    }
}

void MessageComposer::reloadTable() {
    if (m_table) {
        m_table->reloadTable();
    }
}
