#pragma once

#include <QColor>
#include <QPointer>

#include <memory>

#include "platform/AddressBook.h"
#include "platform/DelegateRef.h"
#include "platform/ui/NavigationController.h"
#include "screens/contacts/PeoplePickerDelegate.h"

class PeopleListScreen;

// The address book's people picker: a navigation stack of its own whose first screen lists
// the people of the book with a search field and a letter index. The screens that use it
// push their list of a person's numbers on it. It lives embedded in a screen's view, or is
// shown over the whole stack of a screen (the modal form) and dismissed again.
class PeoplePicker : public NavigationController {
    Q_OBJECT
public:
    static QColor barTint() { return QColor(61, 134, 25); }

    explicit PeoplePicker(QObject* parent = nullptr);
    ~PeoplePicker() override;

    void setPeoplePickerDelegate(PeoplePickerDelegate* delegate) { m_pickerDelegate = delegate; }
    PeoplePickerDelegate* peoplePickerDelegate() const { return m_pickerDelegate.get(); }
    // The book it lists; the user's book unless one is given.
    std::shared_ptr<AddressBook> addressBook();
    void setAddressBook(const std::shared_ptr<AddressBook>& book);

    PeopleListScreen* peopleList() const { return m_people; }
    // Unselects the picked row of the people list.
    void clearSelection();
    // Back to the people list without animation.
    void popToPeopleList();

    // The embedded form: the view becomes a child of the host with that frame and appears.
    void embedIn(QWidget* host, const QRect& frame);
    // The modal form, with a cancel button: covers the host's navigation stack.
    void presentOver(ViewController* host);
    void dismiss();
    bool isPresented() const { return m_presented; }

    // From the people list.
    void personSelected(const AddressBook::Person& person);
    void peopleListWillAppear();

private:
    PeopleListScreen* m_people;
    DelegateRef<PeoplePickerDelegate> m_pickerDelegate;
    std::shared_ptr<AddressBook> m_book;
    bool m_presented = false;
};
