/*
 * Provides the common base of forms that name a receiver: an editor table, a column of buttons and
 * a spinner in the title. The constructor makes the table and the ReceiverFields that reads it;
 * loadView places the table in a scroll view and prepares the layout that addButton fills. Text
 * field events come in through the delegate methods, which leave the rules on editing and the
 * prefill to m_receiver. Subclasses put startLoading and stopLoading around their requests.
 */
#include "screens/credit/SenderFormScreen.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"
#include "screens/blocks/editor/MirvoEditorTable.h"

namespace {
// The table gets this height in pixels whatever the number of its rows.
constexpr int kTableHeight = 160;
}  // namespace

// m_receiver is built from m_editorTable, which works because the header declares the table first:
// members are initialised in the order of declaration, not in the order written here.
SenderFormScreen::SenderFormScreen(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent),
      m_editorTable(new MirvoEditorTable(this)),
      m_receiver(m_editorTable, kUsernameTag, kPhoneTag) {}

void SenderFormScreen::loadView() {
    auto* root = new QWidget;
    root->setObjectName(nibName());
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, QColor(197, 204, 212));
    root->setPalette(palette);
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);

    auto* scroll = new QScrollArea(root);
    scroll->setObjectName("scrollView");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ViewTag::set(scroll, kScrollViewTag);
    rootLayout->addWidget(scroll);

    // The scroll view's first subview: its size is the content size.
    auto* content = new QWidget;
    content->setObjectName("content");
    content->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    QWidget* table = m_editorTable->view();
    table->setFixedHeight(kTableHeight);
    layout->addWidget(table);
    m_buttons = new QVBoxLayout;
    m_buttons->setContentsMargins(10, 0, 10, 10);
    m_buttons->setSpacing(10);
    layout->addLayout(m_buttons);
    // Takes the spare height of a tall window, so that the table and the buttons stay together at
    // the top.
    layout->addStretch(1);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    setView(root);
}

QPushButton* SenderFormScreen::addButton(const QString& objectName) {
    // m_buttons is created in loadView, so the view has to be loaded before a button can be added,
    // even from a subclass that has not shown itself yet.
    view();
    auto* button = new QPushButton;
    button->setObjectName(objectName);
    button->setFixedHeight(40);
    button->setAutoDefault(false);
    // A click leaves the keyboard focus where it is, for example in a text field; resignFields is
    // there to end the editing explicitly.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(
        "QPushButton { font-weight: bold; font-size: 16px; color: rgb(55, 112, 4);"
        " border: 1px solid rgb(150, 150, 150); border-radius: 8px; background: white; }"
        " QPushButton:pressed { background: rgb(220, 230, 200); }"
        " QPushButton:disabled { color: rgb(160, 160, 160); }");
    m_buttons->addWidget(button);
    return button;
}

bool SenderFormScreen::isBusy() const {
    return m_loading != nullptr && m_loading->isAnimating();
}

void SenderFormScreen::resignFields() {
    for (int tag : {201, kUsernameTag, kPhoneTag}) {
        // A tag without a field in the table is skipped, so the same list serves forms with
        // different rows.
        if (TextField* field = m_editorTable->textFieldWithTag(tag)) {
            field->resignFirstResponder();
        }
    }
}

// Starts are not counted: each call puts up a new spinner and m_loading follows the latest one. A
// single stopLoading therefore clears the title, however many starts came before, and it enables
// only the button it is given.
void SenderFormScreen::startLoading(QPushButton* button) {
    if (button != nullptr) {
        button->setEnabled(false);
    }
    auto* spinner = new ActivityIndicator(ActivityIndicator::StyleWhite);
    spinner->setObjectName("loading");
    m_loading = spinner;
    navigationItem()->setTitleView(spinner);
    spinner->startAnimating();
}

void SenderFormScreen::stopLoading(QPushButton* button) {
    if (button != nullptr) {
        button->setEnabled(true);
    }
    // The spinner is stopped before it leaves the title. It may be gone already, in which case the
    // QPointer is null and only the title is reset.
    if (m_loading != nullptr) {
        m_loading->stopAnimating();
    }
    navigationItem()->setTitleView(nullptr);
}

// A screen covered by another one still has a navigation controller, so being on the stack is not
// enough: it must also be the top controller. Without a controller the answer is false.
bool SenderFormScreen::isOnTop() const {
    return navigationController() != nullptr && !hasLeftNavigationStack() &&
           navigationController()->topViewController() == this;
}

bool SenderFormScreen::textFieldShouldBeginEditing(TextField* field) {
    return m_receiver.mayBeginEditing(field);
}

void SenderFormScreen::textFieldDidBeginEditing(TextField* field) {
    // The window already makes room for the keyboard; the field is scrolled into sight.
    if (auto* scroll = ViewTag::find<QScrollArea>(view(), kScrollViewTag)) {
        scroll->ensureWidgetVisible(field);
    }
}

void SenderFormScreen::textFieldDidEndEditing(TextField* field) {
    m_receiver.endedEditing(field);
}

bool SenderFormScreen::textFieldShouldReturn(TextField* field) {
    // The return key ends the editing; no form is submitted here.
    field->resignFirstResponder();
    return true;
}

bool SenderFormScreen::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}

void SenderFormScreen::didRotateFromInterfaceOrientation(int) {
    // What has been typed so far stays: the rows are shown again with it.
    m_editorTable->reloadKeepingTypedValues();
}
