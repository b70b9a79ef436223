#pragma once

#include "platform/ui/ViewController.h"

class AccountList;
class BarButtonItem;
class QPushButton;

// The operator-site account list with "New" in the title bar and a "Delete"/"Done" button
// under the list that switches its editing mode.
class AccountListContainer : public ViewController {
    Q_OBJECT
public:
    explicit AccountListContainer(const QString& nibName = QStringLiteral("AccountListContainer"),
                                  QObject* parent = nullptr);

    BarButtonItem* newBtn() const { return m_newBtn; }
    QPushButton* editBtn() const { return m_editBtn; }
    AccountList* aList() const { return m_aList; }

    void toggleListEdit();

    void viewWillAppear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    BarButtonItem* m_newBtn = nullptr;
    QPushButton* m_editBtn = nullptr;
    AccountList* m_aList = nullptr;
};
