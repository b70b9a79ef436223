// The composer's widgets: the recipients and account table, the text box with its counter and
// the send button, the overlay container, focus and rotation.
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/BarButtonItem.h"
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
#include "screens/composer/ComposerBatch.h"
#include "screens/composer/ContactCell.h"
#include "screens/composer/MessageComposer.h"
#include "screens/composer/MessageComposerTable.h"

MIRVO_REGISTER_SCREEN("MessageComposer", MessageComposer)

namespace {
constexpr int kBarHeight = 40;
constexpr qreal kLandscapeMaxTVHeight = 70;
constexpr qreal kPortraitMaxTVHeight = 100;
}  // namespace

void MessageComposer::buildView() {
    setTitle(qtTrId("Compose"));
    auto* back = new BarButtonItem(qtTrId("Back"), BarButtonItem::StyleBordered, this);
    connect(back, &BarButtonItem::triggered, this, [this] {
        if (navigationController()) {
            navigationController()->popToRootViewControllerAnimated(true);
        }
    });
    navigationItem()->setLeftBarButtonItem(back);
    m_deleteBtn = new BarButtonItem(qtTrId("Delete"), BarButtonItem::StyleBordered, this);
    connect(m_deleteBtn, &BarButtonItem::triggered, this, [this] { deleteMessageContent(); });
    m_selectAccountBtn = new BarButtonItem(qtTrId("Select"), BarButtonItem::StyleBordered, this);
    connect(m_selectAccountBtn, &BarButtonItem::triggered, this, [this] { hideAccountPicker(); });
    navigationItem()->setRightBarButtonItem(m_deleteBtn);

    QWidget* screen = view();
    screen->setObjectName("composerView");
    screen->setStyleSheet("#composerView { background: white; }");
    m_table = new MessageComposerTable(this);
    m_table->tableView()->setParent(screen);
    m_table->setParentContainer(this);
    m_table->setMsg(m_msg);
    m_table->updateSpecialNumberStatus(m_specialNumberStatus);

    m_tvView = new QWidget(screen);
    m_tvView->setObjectName("tvView");
    m_tvView->setStyleSheet("#tvView { background: #9aa9bd; }");
    m_counterView = new QWidget(m_tvView);
    m_counterView->hide();
    m_counterLbl = new QLabel(m_counterView);
    m_counterLbl->setTextFormat(Qt::PlainText);
    m_counterLbl->setAlignment(Qt::AlignCenter);
    m_msgTv = new TextView(m_tvView);
    m_msgTv->setObjectName("msgTv");
    m_msgTv->setDelegate(this);
    m_msgTv->setStyleSheet("background: transparent; border: none;");
    m_sendBtn = new QPushButton(qtTrId("Send"), m_tvView);
    m_sendBtn->setObjectName("sendBtn");
    m_sendBtn->setStyleSheet("font-size: 10px; font-weight: bold;");
    connect(m_sendBtn, &QPushButton::clicked, this, [this] { sendButtonTouched(); });

    ComposerTextBox::Policy policy;
    policy.specialCharacters = Message::specialCharacters();
    policy.widthFromScreen = true;
    m_textBox = new ComposerTextBox(m_msgTv, m_tvView, m_counterLbl, m_counterView, policy, this);
    m_msgTv->raise();
    m_pictureBtn = new QPushButton("+", m_tvView);
    m_pictureBtn->setObjectName("pictureBtn");
    m_pictureBtn->setStyleSheet("font-size: 18px; font-weight: bold;");
    connect(m_pictureBtn, &QPushButton::clicked, this, [this] { showImagePicker(); });
    // The bar's buttons leave the keyboard with the text, as the handset's do: a press that
    // took the focus would drop the band and move the bar from under the pointer.
    m_sendBtn->setFocusPolicy(Qt::NoFocus);
    m_pictureBtn->setFocusPolicy(Qt::NoFocus);
    m_pictureAttachment = new PictureAttachment(this, m_textBox, this);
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
    if (!m_msg->receivers().isEmpty()) {
        m_msgTv->becomeFirstResponder();
    }
}

void MessageComposer::layoutView() {
    QWidget* screen = view();
    const int width = screen->width();
    PhoneWindow* window = PhoneWindow::instance();
    const int keyboard = window && window->isKeyboardUp()
                             ? PhoneWindow::keyboardHeightFor(interfaceOrientation())
                             : 0;
    const int bottom = qMax(kBarHeight, screen->height() - keyboard);
    const int barHeight = qMax(kBarHeight, m_tvView->height());
    m_tvView->setGeometry(0, bottom - barHeight, width, barHeight);
    m_sendBtn->setGeometry(width - 42, barHeight - 35, 40, 30);
    m_pictureBtn->setGeometry(4, barHeight - 35, 28, 30);
    m_counterView->setGeometry(width - 42, 2, 40, 16);
    m_counterLbl->resize(40, 16);
    m_msgTv->setGeometry(40, 1, width - 80, barHeight - 2);
    m_textBox->setScreenWidth(width);
    m_textBox->setMaxTVHeight(isLandscape() ? kLandscapeMaxTVHeight : kPortraitMaxTVHeight);
    m_table->tableView()->setGeometry(0, 0, width, bottom - barHeight);
    m_textBox->textViewDidChange();
    if (m_transitionView->isVisible()) {
        m_transitionView->setGeometry(screen->rect());
    }
}

void MessageComposer::viewWillAppear(bool) {
    m_batch->composerWillAppear();
    if (m_table) {
        m_table->reloadTable();
    }
}

void MessageComposer::viewDidAppear(bool) {
    layoutView();
    autoFirstResponder();
}

void MessageComposer::viewWillDisappear(bool) {
    // The default draft keeps what was typed.
    if (m_msg && m_msgTv) {
        m_msg->setContent(m_msgTv->text());
    }
}

bool MessageComposer::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != 2;
}

void MessageComposer::didRotateFromInterfaceOrientation(int) {
    if (m_table) {
        isLandscape() ? m_table->toLandscape() : m_table->toPortrait();
        layoutView();
    }
}

bool MessageComposer::isLandscape() const {
    const int orientation = interfaceOrientation();
    return orientation == 3 || orientation == 4;
}

void MessageComposer::giveFocusToTextArea() {
    if (m_msgTv) {
        m_msgTv->becomeFirstResponder();
    }
}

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
