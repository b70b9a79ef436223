/*
 * Joins a search field and a list view through one PeopleIndex: text changes narrow the index,
 * then showRows makes the list lay itself out from it. The view is built on demand by loadView,
 * which also reads the address book through the picker if that has not happened yet. A tapped row
 * goes the other way, from row to person in the index and on to the picker. The list keeps a
 * pointer to m_index, so a change to the index has to be followed by showRows.
 */
#include "screens/contacts/PeopleListScreen.h"

#include <QResizeEvent>

#include <algorithm>

#include "platform/ui/PhoneWindow.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextRange.h"
#include "screens/contacts/PeopleListView.h"
#include "screens/contacts/PeoplePicker.h"

namespace {
constexpr int kSearchHeight = 40;

// Keeps the search field over the list, and the list clear of the keyboard while a search
// is typed.
class PeopleListLayout : public QWidget {
public:
    using QWidget::QWidget;
    // Both are set after construction, so relayout does nothing while either is missing.
    QWidget* search = nullptr;
    QWidget* list = nullptr;

    void relayout() {
        if (search == nullptr || list == nullptr) {
            return;
        }
        search->setGeometry(6, 6, width() - 12, kSearchHeight - 12);
        int covered = 0;
        PhoneWindow* window = PhoneWindow::instance();
        if (window != nullptr && window->isKeyboardUp() && window->isAncestorOf(this)) {
            // The overlap is measured in window coordinates, where the keyboard's top is known. If
            // this view ends at 480 and the keyboard starts at 264, 216 pixels are covered, and a
            // view 416 high leaves the list 416 - 40 - 216 = 160. A view that ends above the
            // keyboard gives a negative overlap, which counts as 0.
            const int bottom = mapTo(window, QPoint(0, height())).y();
            const int keyboardTop =
                window->height() - PhoneWindow::keyboardHeightFor(window->orientation());
            covered = std::max(0, bottom - keyboardTop);
        }
        list->setGeometry(0, kSearchHeight, width(),
                          std::max(0, height() - kSearchHeight - covered));
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        relayout();
    }
};
}  // namespace

PeopleListScreen::PeopleListScreen(PeoplePicker* picker)
    : ViewController(QString()), m_picker(picker) {
    setTitle(qtTrId("Contacts"));
}

void PeopleListScreen::loadView() {
    auto* view = new PeopleListLayout;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, QColor(200, 206, 212));
    view->setPalette(palette);
    m_search = new TextField(view);
    m_search->setObjectName("peopleSearch");
    m_search->setPlaceholderText(qtTrId("SearchContacts"));
    m_search->setInputMethodHints(Qt::ImhNoPredictiveText);
    m_search->setReturnKeyTitle(qtTrId("Search"));
    m_search->setDelegate(this);
    // Typed into only when tapped: opening the list does not bring the keyboard up.
    m_search->setFocusPolicy(Qt::ClickFocus);
    m_list = new PeopleListView(&m_index, view);
    m_list->setObjectName("peopleList");
    connect(m_list, &PeopleListView::rowTapped, this, &PeopleListScreen::personTapped);
    view->search = m_search;
    view->list = m_list;
    if (PhoneWindow* window = PhoneWindow::instance()) {
        // The layout is the connection's context object, so the connection ends with it and the
        // lambda does not run on a deleted view.
        connect(window, &PhoneWindow::keyboardChanged, view, [view](bool) { view->relayout(); });
    }
    view->resize(320, 416);
    setView(view);
    if (!m_loaded) {
        reloadPeople();
    }
}

PeopleListView* PeopleListScreen::listView() {
    // Asking for the view first has it built; m_list is null until then.
    view();
    return m_list;
}

TextField* PeopleListScreen::searchField() {
    view();
    return m_search;
}

void PeopleListScreen::reloadPeople() {
    m_loaded = true;
    // With no picker or no book the index gets an empty list, which also drops the people read
    // earlier.
    std::shared_ptr<AddressBook> book = m_picker ? m_picker->addressBook() : nullptr;
    m_index.setPeople(book ? book->allPeople() : QList<AddressBook::Person>());
    showRows();
}

void PeopleListScreen::showRows() {
    // The people can be read before the view exists; the index is then filled and there is nothing
    // to redraw.
    if (m_list == nullptr) {
        return;
    }
    m_list->reload();
    // The two texts tell an empty book from a search without a match, which look the same in the
    // rows.
    if (m_index.people().isEmpty()) {
        m_list->setEmptyText(qtTrId("NoPeopleInAddressBook"));
    } else {
        m_list->setEmptyText(qtTrId("NoMatchingPeople"));
    }
}

void PeopleListScreen::search(const QString& text) {
    view();
    m_index.setSearchText(text);
    showRows();
}

bool PeopleListScreen::shouldChangeCharactersInRange(TextField* field, const TextRange& range,
                                                     const QString& replacement) {
    // The field still holds the text before the edit, so the coming text is worked out here: "Ana"
    // with location 2, length 1 and replacement "n" gives "Ann". Location and length are bounded
    // to the text, so a range past its end becomes an insertion at the end.
    QString text = field->text();
    const int from = qBound(0, range.location, int(text.size()));
    text.replace(from, qBound(0, range.length, int(text.size()) - from), replacement);
    search(text);
    return true;
}

bool PeopleListScreen::textFieldShouldReturn(TextField* field) {
    field->resignFirstResponder();
    return true;
}

void PeopleListScreen::viewWillAppear(bool animated) {
    if (m_picker) {
        m_picker->peopleListWillAppear();
    }
}

void PeopleListScreen::personTapped(int row) {
    if (!m_picker || row < 0 || row >= m_index.rows().size()) {
        return;
    }
    // Two steps are needed because a row is a position among the matches, while its person field
    // is a position among all people.
    m_picker->personSelected(m_index.people()[m_index.rows()[row].person]);
}
