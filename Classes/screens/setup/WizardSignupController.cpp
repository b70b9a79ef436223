/*
 * Shows the sign-up form as a table that does not scroll, inside a scroll view that does, with the
 * send button below it. loadIntoPage puts these together and ties the form's life to the page. The
 * table asks this class for its cells, which are made once and kept by row, so input survives a
 * reload. The owner sets the fields up through loadDelegates, which waits until both the owner and
 * the five cells are there, in whichever order they come.
 */
#include "screens/setup/WizardSignupController.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>

#include "model/ContactLike.h"
#include "platform/ui/KeyboardInset.h"
#include "platform/ui/Label.h"
#include "platform/ui/MirvoFonts.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"

namespace {
constexpr int kLabelTag = 101;
// Both row heights are used by heightForRowAtIndexPath and by kTableHeight: 10 + 120 + 10 + 140 +
// 10 = 290. As the table does not scroll, a new row needs a change there too, or it would be cut
// off.
constexpr int kFieldRowHeight = 40;
constexpr int kTermsRowHeight = 70;
// Two grouped sections of 3 x 40 and 2 x 70 with their gaps.
constexpr int kTableHeight = 10 + 3 * kFieldRowHeight + 10 + 2 * kTermsRowHeight + 10;
constexpr int kSendHeight = 37;
// Name of the dynamic property in which a phone field keeps the prefix last written into it.
constexpr char kPrefillProperty[] = "signupPrefill";

// What makeCell needs for a row. The label is a translation key if labelIsKey is set, otherwise it
// is shown as it stands. placeholderOrTitle is a key in both sections: the field's placeholder in
// section 0, the button's title in section 1. A buttonTag of 0 means the row has no button.
struct RowText {
    const char* label;
    bool labelIsKey;
    const char* placeholderOrTitle;
    int controlTag;
    int buttonTag;
};
// Section 0: the fields; section 1: the terms (switch and button).
constexpr RowText kRows[2][3] = {
    {{"Username", false, "InsertYourUsername", WizardSignupController::kUsernameTag, 0},
     {"Cellulare", true, "InsertYourPhoneNumber", WizardSignupController::kPhoneTag, 0},
     {"Email", false, "InsertYourEmail", WizardSignupController::kEmailTag, 0}},
    {{"ContractAgree", true, "ContractRead", WizardSignupController::kTermsSwitchTag,
      WizardSignupController::kTermsButtonTag},
     {"PrivacyAgree", true, "PrivacyRead", WizardSignupController::kPrivacySwitchTag,
      WizardSignupController::kPrivacyButtonTag},
     {nullptr, false, nullptr, 0, 0}},
};

// Lays the sign-up page out whenever the page changes size.
class PageLayout : public QObject {
public:
    PageLayout(QWidget* page, ScrollView* scroll, QWidget* table, QWidget* send)
        : QObject(page), m_page(page), m_scroll(scroll), m_table(table), m_send(send) {
        page->installEventFilter(this);
        // The page may already have its final size, as WizardNavigationController resizes it
        // before loading the form, so the first layout does not wait for a resize.
        layout();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_page && event->type() == QEvent::Resize) {
            layout();
        }
        // False lets the page handle its own events as usual.
        return false;
    }

private:
    // On a page 320 wide the table is 320 x 290 and the send button starts at y 290 with a width
    // of 280. The content is 290 + 37 + 10 = 337 high, so it fits a page of 416 without scrolling.
    void layout() {
        const int width = m_page->width();
        m_scroll->setGeometry(m_page->rect());
        m_table->setGeometry(0, 0, width, kTableHeight);
        m_send->setGeometry(20, kTableHeight, width - 40, kSendHeight);
        m_scroll->setContentSize(QSizeF(width, kTableHeight + kSendHeight + 10));
    }

    QWidget* m_page;
    ScrollView* m_scroll;
    QWidget* m_table;
    QWidget* m_send;
};
}  // namespace

WizardSignupController::WizardSignupController(QObject* parent)
    : ViewController(QString(), parent) {}

WizardSignupController* WizardSignupController::loadIntoPage(QWidget* pageView) {
    auto* scroll = new ScrollView(pageView);
    scroll->setObjectName("signupScroll");
    ViewTag::set(scroll, kPageScrollTag);
    // The page owns the form as a QObject child, so the caller gets a pointer that is good for as
    // long as the page is.
    auto* form = new WizardSignupController(pageView);
    TableView* table = form->tableView();
    scroll->addSubview(table);
    auto* send = new QPushButton(scroll->contentArea());
    send->setObjectName("signupSend");
    send->setAutoDefault(false);
    // Without focus of its own, the button leaves the focus in the field being typed in when it is
    // pressed.
    send->setFocusPolicy(Qt::NoFocus);
    ViewTag::set(send, kSendButtonTag);
    send->show();
    // Also a child of the page, which deletes it; nothing else needs to hold it.
    new PageLayout(pageView, scroll, table, send);
    // The table does not scroll; the page does, so that with the keyboard up the field being
    // typed in shows above it and the rest can be dragged into reach.
    new KeyboardInset(scroll);
    return form;
}

void WizardSignupController::loadView() {
    auto* table = new TableView(TableView::StyleGrouped);
    table->setObjectName("signupTable");
    ViewTag::set(table, kTableTag);
    table->setScrollEnabled(false);
    // The page's own background shows through.
    table->viewport()->setAutoFillBackground(false);
    if (QWidget* canvas = table->widget()) {
        canvas->setAutoFillBackground(false);
    }
    table->setDataSource(this);
    table->setDelegate(this);
    // The view is set before the reload because the cells made there lead to loadDelegates, which
    // gives up while no view is loaded.
    setView(table);
    table->reloadData();
}

TableView* WizardSignupController::tableView() {
    // The cast holds because loadView sets a TableView as the view; keep the two in step.
    return static_cast<TableView*>(view());
}

void WizardSignupController::setParentWizardController(SignupFormOwner* owner) {
    m_parent = owner;
    // Covers an owner that arrives after the cells. If it arrives first, this call does nothing
    // and the one queued by the last row does the work.
    loadDelegates();
}

void WizardSignupController::loadDelegates() {
    SignupFormOwner* owner = m_parent.get();
    // Five is the three field rows plus the two terms rows. Cells are stored by path, so a reload
    // does not raise the count. Returning here is no failure: a later call tries again.
    if (owner == nullptr || !isViewLoaded() || m_cells.size() < 5) {
        return;
    }
    // Once for each owner: the fields are made once, so they need setting up once.
    auto* object = dynamic_cast<QObject*>(owner);
    if (m_setUpFor == object) {
        return;
    }
    // Noted before the owner is called, so if its setup leads back here the fields are not set up
    // twice.
    m_setUpFor = object;
    owner->loadSignupDelegates(tableView());
}

// Writes "+" and the default country code, but keeps what the user typed. The text is replaced if
// it is empty, is already the prefix, or is the prefix written earlier. If the code goes from 39
// to 44, an untouched "+39" becomes "+44", while "+39333" stays.
void WizardSignupController::prefillPhoneField(TextField* field) {
    if (field == nullptr) {
        return;
    }
    const QString prefill = "+" + ContactLike::defaultCountryCode();
    const QString text = field->text();
    const QString earlier = field->property(kPrefillProperty).toString();
    if (text.isEmpty() || text == prefill || (!earlier.isEmpty() && text == earlier)) {
        field->setText(prefill);
        field->setProperty(kPrefillProperty, prefill);
    }
}

int WizardSignupController::numberOfSectionsInTableView(TableView*) {
    return 2;
}

int WizardSignupController::numberOfRowsInSection(TableView*, int section) {
    return section == 0 ? 3 : section == 1 ? 2 : 0;
}

qreal WizardSignupController::heightForRowAtIndexPath(TableView*, const IndexPath& path) {
    return path.section == 0 ? kFieldRowHeight : kTermsRowHeight;
}

TableViewCell* WizardSignupController::cellForRowAtIndexPath(TableView* tableView,
                                                             const IndexPath& path) {
    // The table hands its cells back for reuse at each reload; these stay with their rows.
    while (tableView->dequeueReusableCellWithIdentifier("SignupCell") != nullptr) {
    }
    // Null for a row asked for the first time. Later the same cell comes back, with its text, its
    // switch position and what the owner set up on it.
    TableViewCell* cell = m_cells.value(path);
    if (cell == nullptr) {
        cell = makeCell(path);
        m_cells.insert(path, cell);
    }
    // The call is queued because this cell has not reached the table yet, and the owner is given
    // the table to work on. With the form as context, Qt drops the call if the form is deleted
    // first.
    if (path.section == 1 && path.row == 1) {
        // The last row exists: the owner can set the fields up now.
        QMetaObject::invokeMethod(
            this, [this]() { loadDelegates(); }, Qt::QueuedConnection);
    }
    return cell;
}

TableViewCell* WizardSignupController::makeCell(const IndexPath& path) {
    auto* cell = new TableViewCell(TableViewCell::StyleDefault, "SignupCell");
    cell->setSelectionStyle(TableViewCell::SelectionStyleNone);
    QWidget* content = cell->contentView();
    // The bounds keep a path outside the form from reading past the array. The empty third entry
    // of section 1 is not asked for, since numberOfRowsInSection gives two rows there.
    const RowText& row = kRows[qBound(0, path.section, 1)][qBound(0, path.row, 2)];
    auto* label = new Label(row.labelIsKey ? qtTrId(row.label) : QString(row.label), content);
    label->setTag(kLabelTag);
    QFont bold(MirvoFonts::systemFamily());
    bold.setPixelSize(15);
    bold.setBold(true);
    label->setFont(bold);
    // The terms rows have room up to their switch.
    label->setGeometry(15, 10, path.section == 0 ? 150 : 170, 20);
    // A tap on the text goes through to what lies beneath, so it can count as a tap on the row.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (path.section == 0) {
        auto* field = new TextField(content);
        field->setTag(row.controlTag);
        field->setFont(MirvoFonts::defaultTextfieldFont());
        field->setBorderStyle(TextField::BorderNone);
        field->setClearButtonEnabled(true);
        field->setPlaceholderText(qtTrId(row.placeholderOrTitle));
        field->setGeometry(105, 8, 180, 24);
        return cell;
    }
    auto* item = new Switch(content);
    item->setTag(row.controlTag);
    // Starts just past the label, which ends at 15 + 170 = 185, and takes the switch's preferred
    // size.
    item->setGeometry(QRect(QPoint(190, 20), item->sizeHint()));
    auto* button = new QPushButton(qtTrId(row.placeholderOrTitle), content);
    ViewTag::set(button, row.buttonTag);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(15, 35, 148, 23);
    button->setStyleSheet(
        "QPushButton { color: rgb(91, 131, 21); font-size: 13px; border-radius: 5px;"
        " border: 1px solid rgb(170, 190, 140); padding: 0 4px; background: qlineargradient("
        "x1:0, y1:0, x2:0, y2:1, stop:0 white, stop:1 rgb(225, 235, 205)); }"
        " QPushButton:pressed { background: rgb(205, 220, 180); }");
    return cell;
}

// Turns a tap on a row into the use of its control: a field row gets the focus, a terms row
// presses its button. The result is false on each path, so no row becomes selected.
bool WizardSignupController::willSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) {
    TableViewCell* cell = tableView->cellForRowAtIndexPath(path);
    if (cell == nullptr) {
        return false;
    }
    // A cell holds at most one of these fields, so the first one found is the row's own. Terms
    // rows have none and go on to the buttons.
    for (int tag : {kUsernameTag, kEmailTag, kPhoneTag}) {
        if (auto* field = ViewTag::find<TextField>(cell, tag)) {
            field->becomeFirstResponder();
            return false;
        }
    }
    QAbstractButton* button = ViewTag::find<QAbstractButton>(cell, kTermsButtonTag);
    if (button == nullptr) {
        button = ViewTag::find<QAbstractButton>(cell, kPrivacyButtonTag);
    }
    if (button != nullptr) {
        // The keyboard closes before the terms open.
        if (auto* focused = qobject_cast<TextField*>(QApplication::focusWidget());
            focused != nullptr && tableView->isAncestorOf(focused)) {
            focused->resignFirstResponder();
        }
        // Sends the same clicked signal as a tap on the button itself, so whoever is connected to
        // it need not know about rows.
        button->click();
    }
    return false;
}
