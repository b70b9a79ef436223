#pragma once

#include <QPointer>

#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/contacts/PeopleIndex.h"

class PeopleListView;
class PeoplePicker;
class TextField;

// The first screen of the people picker: a search field over the list of people.
class PeopleListScreen : public ViewController, public TextFieldDelegate {
    Q_OBJECT
public:
    explicit PeopleListScreen(PeoplePicker* picker);

    // Reads the book again.
    void reloadPeople();
    PeopleIndex& index() { return m_index; }
    PeopleListView* listView();
    TextField* searchField();
    // Narrows the list as a typed text would.
    void search(const QString& text);

    void viewWillAppear(bool animated) override;
    bool shouldAutorotateToInterfaceOrientation(int orientation) override {
        return orientation != 2;
    }

    bool shouldChangeCharactersInRange(TextField* field, const TextRange& range,
                                       const QString& replacement) override;
    bool textFieldShouldReturn(TextField* field) override;

protected:
    void loadView() override;

private:
    void showRows();
    void personTapped(int row);

    QPointer<PeoplePicker> m_picker;
    PeopleIndex m_index;
    PeopleListView* m_list = nullptr;
    TextField* m_search = nullptr;
    bool m_loaded = false;
};
