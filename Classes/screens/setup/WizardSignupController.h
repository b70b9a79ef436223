#pragma once

#include <QHash>
#include <QPointer>

#include "platform/DelegateRef.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/setup/SignupFormOwner.h"

class QPushButton;
class Switch;
class TableView;
class TableViewCell;
class TextField;

// The sign-up form: a fixed table of five rows (user name, mobile number, e-mail, and the two
// terms to accept, each with a switch and a button that opens its text). It only builds and
// tags the controls; the owner reads them by tag and opens the terms when the buttons fire.
// Rows are never selected: a tap focuses the row's field or presses the row's button.
class WizardSignupController : public ViewController,
                               public TableViewDataSource,
                               public TableViewDelegate {
    Q_OBJECT
public:
    // The tags the owner finds the controls by.
    static constexpr int kTableTag = 301;
    static constexpr int kUsernameTag = 104;
    static constexpr int kPhoneTag = 119;
    static constexpr int kEmailTag = 112;
    static constexpr int kTermsSwitchTag = 113;
    static constexpr int kPrivacySwitchTag = 114;
    static constexpr int kTermsButtonTag = 115;
    static constexpr int kPrivacyButtonTag = 116;
    // On the page around the form: the scroll view and the send button.
    static constexpr int kPageScrollTag = 5;
    static constexpr int kSendButtonTag = 117;

    explicit WizardSignupController(QObject* parent = nullptr);

    // Builds the sign-up page's content into the page's view: a scroll view (tag 5) holding the
    // form's table (tag 301) and the send button (tag 117, its title and action left to the
    // owner). The form belongs to the page's view and goes with it.
    static WizardSignupController* loadIntoPage(QWidget* pageView);

    SignupFormOwner* parentWizardController() const { return m_parent.get(); }
    // The owner sets the fields up at once when the rows exist, and again for a new owner.
    void setParentWizardController(SignupFormOwner* owner);
    // Asks the owner to set the fields up.
    void loadDelegates();

    // The phone field's first text: "+" and the default country code. It is written only while
    // the field is empty or still holds such a prefill, so a number the user typed stays.
    static void prefillPhoneField(TextField* field);

    TableView* tableView();

    int numberOfSectionsInTableView(TableView* tableView) override;
    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    qreal heightForRowAtIndexPath(TableView* tableView, const IndexPath& path) override;
    bool willSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) override;

protected:
    void loadView() override;

private:
    TableViewCell* makeCell(const IndexPath& path);

    DelegateRef<SignupFormOwner> m_parent;
    QPointer<QObject> m_setUpFor;
    // The five cells, made once: each keeps its row, and so what the user typed.
    QHash<IndexPath, TableViewCell*> m_cells;
};
