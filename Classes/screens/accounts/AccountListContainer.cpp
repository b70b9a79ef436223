/*
 * Frames an account list with an editing button in a bar below it and an add button in the title
 * bar. loadView creates the list as a child of this controller, so it must run before viewDidLoad
 * connects the buttons to it. Each appearance hands the list the current navigation controller and
 * then has it read its rows again. Row work stays with the list.
 */
#include "screens/accounts/AccountListContainer.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/ScreenFactory.h"
#include "platform/ui/TableView.h"
#include "screens/accounts/AccountList.h"

MIRVO_REGISTER_SCREEN("AccountListContainer", AccountListContainer)

AccountListContainer::AccountListContainer(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

void AccountListContainer::loadView() {
    auto* root = new QWidget;
    root->setObjectName("accountListContainer");
    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_aList = new AccountList(QStringLiteral("AccountList"), this);
    layout->addWidget(m_aList->view(), 1);
    auto* bar = new QWidget(root);
    bar->setObjectName("accountListBar");
    bar->setFixedHeight(44);
    bar->setStyleSheet("#accountListBar { background: rgb(109, 132, 162); }");
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(8, 6, 8, 6);
    m_editBtn = new QPushButton(bar);
    m_editBtn->setObjectName("editBtn");
    m_editBtn->setFocusPolicy(Qt::NoFocus);
    m_editBtn->setStyleSheet(
        "QPushButton { color: white; font-weight: bold; background: rgb(80, 102, 135);"
        " border: 1px solid rgb(50, 70, 100); border-radius: 5px; padding: 4px 12px; }");
    // The stretch takes the spare width, which keeps the button at the right end of the bar.
    barLayout->addStretch(1);
    barLayout->addWidget(m_editBtn);
    layout->addWidget(bar);
    setView(root);
}

void AccountListContainer::viewDidLoad() {
    m_newBtn = new BarButtonItem(qtTrId("New"), BarButtonItem::StyleBordered, this);
    connect(m_newBtn, &BarButtonItem::triggered, m_aList, &AccountList::newAccountEditor);
    navigationItem()->setRightBarButtonItem(m_newBtn);
    m_editBtn->setText(qtTrId("Delete"));
    connect(m_editBtn, &QPushButton::clicked, this, &AccountListContainer::toggleListEdit);
    setTitle(qtTrId("OperatorsWebSites"));
}

void AccountListContainer::viewWillAppear(bool) {
    // The list's view is embedded here and the list itself is never pushed, so it is given this
    // controller's navigation to show its editors on.
    m_aList->setController(navigationController());
    m_aList->reloadList();
}

void AccountListContainer::toggleListEdit() {
    TableView* table = m_aList->tableView();
    table->setEditing(!table->isEditing(), true);
    // The caption is read from the table after the switch, so it names what the next press does:
    // once editing starts it reads Done.
    m_editBtn->setText(qtTrId(table->isEditing() ? "Done" : "Delete"));
}

bool AccountListContainer::shouldAutorotateToInterfaceOrientation(int orientation) {
    return orientation != InterfaceOrientationPortraitUpsideDown;
}
