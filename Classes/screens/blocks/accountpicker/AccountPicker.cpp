/*
 * Fills a list widget with one row per stored account and remembers which row was chosen. Accounts
 * and names are read together and kept, so one row number fits both lists and the widget. loadView
 * builds the list hidden; viewDidLoad fills it, shows it and preselects the message's account, so
 * setMsg has to be called before that for the preselection to follow the message.
 */
#include "screens/blocks/accountpicker/AccountPicker.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "managers/AccountManager.h"
#include "platform/ui/ScreenFactory.h"
#include "screens/blocks/accountpicker/AccountLabels.h"
#include "screens/blocks/accountpicker/AccountSwitchRules.h"

MIRVO_REGISTER_SCREEN("AccountManager", AccountPicker)

namespace {
// The spinning list keeps the touches it gets: only a touch beside it reaches the overlay
// under the picker, which closes it.
class PickerList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QListWidget::mouseReleaseEvent(event);
        // Accepted after the base handler, which may have left the event ignored; an ignored event
        // goes on to the parent widget.
        event->accept();
    }
};
}  // namespace

AccountPicker::AccountPicker(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

const QList<AccountPtr>& AccountPicker::accountList() {
    // Empty counts as not yet read, so the store is asked again on each call until it has
    // accounts. Once filled, the list is kept and later changes in the store do not show here.
    if (m_aList.isEmpty()) {
        m_aList = AccountManager::accountList();
        m_nameList.clear();
        for (const AccountPtr& account : m_aList) {
            // A null account still gets a name, an empty one, so both lists stay equally long and
            // the row numbers match.
            m_nameList.append(account ? AccountLabels::pickerName(*account) : QString(""));
        }
    }
    return m_aList;
}

AccountPtr AccountPicker::selectedAccount() {
    const QList<AccountPtr>& accounts = accountList();
    // The index is 0 from the start, also when there are no accounts, so the range check is what
    // turns an empty list into a null account.
    return m_selectedIndex >= 0 && m_selectedIndex < accounts.size() ? accounts.at(m_selectedIndex)
                                                                     : AccountPtr();
}

int AccountPicker::numberOfRows() {
    return int(accountList().size());
}

QString AccountPicker::titleForRow(int row) {
    // Called only to have m_nameList filled. A row out of range then gives an empty string through
    // value().
    accountList();
    return m_nameList.value(row);
}

void AccountPicker::didSelectRow(int row) {
    m_selectedIndex = row;
}

void AccountPicker::loadView() {
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    // A one-column spinning list: the chosen row sits in a highlighted band.
    m_pickerView = new PickerList(view);
    m_pickerView->setObjectName("accountPicker");
    m_pickerView->setFixedHeight(kPickerHeight);
    m_pickerView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pickerView->setStyleSheet(
        "QListWidget { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1c1c1c, "
        "stop:0.5 #f4f4f4, stop:1 #1c1c1c); border: 9px solid #3a3a46; font-size: 20px; }"
        "QListWidget::item { background: white; color: black; height: 44px; padding-left: 12px; }"
        "QListWidget::item:selected { background: #c9d3ea; color: black; "
        "border-top: 1px solid #8590ad; border-bottom: 1px solid #8590ad; }");
    m_pickerView->hide();
    layout->addWidget(m_pickerView);
    setView(view);
    QObject::connect(m_pickerView, &QListWidget::currentRowChanged, this, [this](int row) {
        // The list reports row -1 when it has no current item; the last real choice is kept then.
        if (row >= 0) {
            didSelectRow(row);
        }
    });
}

void AccountPicker::viewDidLoad() {
    setTitle(qtTrId("SelectAccount"));
    for (int row = 0; row < numberOfRows(); ++row) {
        auto* item = new QListWidgetItem(titleForRow(row), m_pickerView);
        item->setTextAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    }
    m_pickerView->show();
    const int row =
        AccountSwitchRules::preselectedRow(accountList(), m_msg ? m_msg->account() : AccountPtr());
    // Set directly, because currentRowChanged is emitted only when the current row really changes.
    m_selectedIndex = row;
    // preselectedRow also gives 0 for an empty list, where there is no row 0 to select.
    if (row < m_pickerView->count()) {
        m_pickerView->setCurrentRow(row);
        m_pickerView->scrollToItem(m_pickerView->item(row), QAbstractItemView::PositionAtCenter);
    }
}
