/*
 * Lets the user choose one of the operator services for an account. The services are read once,
 * and their order gives the row numbers used by the list widget, the titles and the selection. A
 * row picked by the user goes through didSelectRow into the shared account object, while
 * selectAccountService works the other way and shows the account's current service. Setting the
 * account may come before or after the view loads.
 */
#include "screens/accounts/ServicePicker.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "managers/AccountManager.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/ScreenFactory.h"

MIRVO_REGISTER_SCREEN("ServicePicker", ServicePicker)

namespace {
constexpr int kPickerHeight = 216;
}

ServicePicker::ServicePicker(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {
    setTitle(qtTrId("SelectService"));
}

void ServicePicker::setAccount(const AccountPtr& account) {
    m_account = account;
    // Before the view loads there is no list widget to select in; viewDidLoad makes the selection
    // then.
    if (isViewLoaded()) {
        selectAccountService();
    }
}

const QList<ServicePtr>& ServicePicker::serviceList() {
    // A flag is used instead of testing for an empty list, so a result with no services is not
    // read again on each call.
    if (!m_listRead) {
        m_sList = AccountManager::editableServiceList();
        m_listRead = true;
    }
    return m_sList;
}

int ServicePicker::numberOfRows() {
    return int(serviceList().size());
}

QString ServicePicker::titleForRow(int row) {
    const QList<ServicePtr>& services = serviceList();
    return row >= 0 && row < services.size() ? services.at(row)->completeName() : QString();
}

void ServicePicker::didSelectRow(int row) {
    const QList<ServicePtr>& services = serviceList();
    if (m_account && row >= 0 && row < services.size()) {
        // The account object itself is changed, so every holder of the same pointer sees the new
        // service.
        m_account->setService(services.at(row));
    }
}

void ServicePicker::loadView() {
    auto* view = new QWidget;
    view->setObjectName("servicePickerView");
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    m_servicePicker = new QListWidget(view);
    m_servicePicker->setObjectName("servicePicker");
    m_servicePicker->setFixedHeight(kPickerHeight);
    m_servicePicker->setSelectionMode(QAbstractItemView::SingleSelection);
    m_servicePicker->setStyleSheet(
        "QListWidget { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1c1c1c, "
        "stop:0.5 #f4f4f4, stop:1 #1c1c1c); border: 9px solid #3a3a46; font-size: 20px; }"
        "QListWidget::item { background: white; color: black; height: 44px; padding-left: 12px; }"
        "QListWidget::item:selected { background: #c9d3ea; color: black; "
        "border-top: 1px solid #8590ad; border-bottom: 1px solid #8590ad; }");
    layout->addWidget(m_servicePicker);
    setView(view);
    connect(m_servicePicker, &QListWidget::currentRowChanged, this, [this](int row) {
        // Qt reports row -1 when the list has no current item, which is not a choice.
        if (row >= 0) {
            didSelectRow(row);
        }
    });
}

void ServicePicker::viewDidLoad() {
    for (int row = 0; row < numberOfRows(); ++row) {
        // Service names come from outside: a list item shows its text as plain text.
        m_servicePicker->addItem(titleForRow(row));
    }
    // Must follow the filling, since selectAccountService returns at once while the list is empty.
    selectAccountService();
}

void ServicePicker::selectAccountService() {
    if (m_servicePicker == nullptr || m_servicePicker->count() == 0) {
        return;
    }
    // Row 0 is shown when there is no account or no service has a matching id. If the third
    // service matches, the loop stops with row 2.
    int row = 0;
    const QList<ServicePtr>& services = serviceList();
    for (int i = 0; m_account && i < services.size(); ++i) {
        if (services.at(i)->sId() == m_account->service()->sId()) {
            row = i;
            break;
        }
    }
    // Showing the account's service is not a choice of the user's.
    const QSignalBlocker quiet(m_servicePicker);
    // With signals blocked, the row handler does not run, so the account is left unchanged by this
    // call.
    m_servicePicker->setCurrentRow(row);
    m_servicePicker->scrollToItem(m_servicePicker->item(row));
}
