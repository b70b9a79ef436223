// The people picker over an address book of 10,000 people: opening it, then a search of three
// letters typed with the list painted after each keystroke. Beside it, a plain loop over the
// same parsed people that filters by name and paints the same number of rows.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include "platform/Folders.h"
#include "platform/VCardAddressBook.h"
#include "platform/ui/MirvoFonts.h"
#include "screens/contacts/PeopleListScreen.h"
#include "screens/contacts/PeopleListView.h"
#include "screens/contacts/PeoplePicker.h"

namespace {
// With 13 first names and 12 last names below, this many people repeat each of the 156 pairs more
// than 60 times.
constexpr int kPeople = 10000;
constexpr int kRounds = 30;
// The texts grow as a user types. In the plain loop all three find the same people, since each
// name here that begins with M begins with Mar: Mario, Marta, Marco, Marini and Mariani.
const QStringList kTyped = {"M", "Ma", "Mar"};

QByteArray bookText() {
    const QStringList first = {"Mario", "Anna",  "Luca",  "Marta",   "Giulia", "Nicolò", "Paolo",
                               "Sara",  "Marco", "Elena", "Giorgio", "Chiara", "Davide"};
    const QStringList last = {"Rossi",   "Bianchi", "Marini",  "Ferrari", "Esposito", "Romano",
                              "Colombo", "Ricci",   "Mariani", "Greco",   "Bruno",    "Gallo"};
    QByteArray text;
    for (int i = 0; i < kPeople; ++i) {
        const QString f = first.at(i % first.size());
        // The last name moves on once per full pass of the 13 first names, so i = 13 gives Mario
        // Bianchi13. The appended index keeps every full name distinct.
        const QString l = last.at((i / first.size()) % last.size()) + QString::number(i);
        text += "BEGIN:VCARD\r\nVERSION:3.0\r\n";
        // N takes the family name first and FN the given name first, hence the swapped markers: i
        // = 0 gives N:Rossi0;Mario;;; and FN:Mario Rossi0.
        text += QString("N:%1;%2;;;\r\nFN:%2 %1\r\n").arg(l, f).toUtf8();
        text += QString("TEL;TYPE=CELL:+39 347 %1\r\n").arg(1000000 + i).toUtf8();
        text += "END:VCARD\r\n";
    }
    return text;
}

struct Figures {
    double worst = 0;
    double median = 0;
};

// Takes its own copy to sort, so the caller's list keeps its order. The list must not be empty.
// For an even count the median is the upper of the two middle values: 90 samples give index 45.
Figures figures(QList<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms.last(), ms.at(ms.size() / 2)};
}

// The plain loop: a prefix test on each name and the rows that fit the list painted.
int plainKeystroke(const QList<AddressBook::Person>& people, const QString& text, QImage& canvas) {
    // Holds pointers into people, which stay valid because the list is const and outlives this
    // call.
    QList<const AddressBook::Person*> found;
    for (const AddressBook::Person& person : people) {
        if (person.firstName.startsWith(text, Qt::CaseInsensitive) ||
            person.lastName.startsWith(text, Qt::CaseInsensitive)) {
            found.append(&person);
        }
    }
    QPainter painter(&canvas);
    painter.fillRect(canvas.rect(), Qt::white);
    painter.setFont(MirvoFonts::boldCellFont());
    // The division rounds down, so one more row covers a strip left over at the bottom.
    const int rows = canvas.height() / PeopleListView::kRowHeight + 1;
    for (int i = 0; i < rows && i < found.size(); ++i) {
        painter.drawText(QRect(10, i * PeopleListView::kRowHeight, canvas.width() - 30,
                               PeopleListView::kRowHeight),
                         Qt::AlignVCenter, AddressBook::fullName(*found[i]));
    }
    // Counts every match, also those below the canvas; main takes 0 as a failed run.
    return int(found.size());
}
}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir documents;
    Folders::setDocumentsPath(documents.path());
    const QString path = documents.path() + "/contacts.vcf";
    {
        // The inner block closes the file, and so flushes it, before the address book gets its
        // path.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bookText());
    }
    auto book = std::make_shared<VCardAddressBook>(path);

    // Opening: the book read and sorted, the list laid out and painted.
    QElapsedTimer clock;
    clock.start();
    PeoplePicker picker;
    picker.setAddressBook(book);
    picker.view()->resize(320, 416);
    picker.view()->show();
    picker.viewWillAppear(false);
    PeopleListScreen* screen = picker.peopleList();
    // repaint() paints before it returns. With update() the paint would only be queued and the
    // clock would stop without it.
    screen->listView()->viewport()->repaint();
    const double openMs = clock.nsecsElapsed() / 1e6;
    if (screen->index().rows().size() != kPeople) {
        std::fprintf(stderr, "the picker lists %d people\n", int(screen->index().rows().size()));
        return 1;
    }

    QList<double> picked;
    QList<double> plain;
    // Fetched outside the clocks, so the plain loop is charged for filtering and painting only.
    const QList<AddressBook::Person> people = book->allPeople();
    // As tall as the real list's viewport, so both sides fill the same height.
    QImage canvas(300, screen->listView()->viewport()->height(), QImage::Format_RGB32);
    for (int round = 0; round < kRounds; ++round) {
        for (const QString& text : kTyped) {
            // Both sides are timed in turn for the same text, so a slow spell of the machine tends
            // to touch both.
            clock.restart();
            screen->search(text);
            screen->listView()->viewport()->repaint();
            picked.append(clock.nsecsElapsed() / 1e6);
            clock.restart();
            const int found = plainKeystroke(people, text, canvas);
            plain.append(clock.nsecsElapsed() / 1e6);
            if (found == 0 || screen->index().rows().isEmpty()) {
                std::fprintf(stderr, "nobody found for %s\n", qPrintable(text));
                return 1;
            }
        }
        // Clears the search outside the clocks, so the next round's "M" does not start from the
        // list left by "Mar".
        screen->search(QString());
    }
    const Figures ours = figures(picked);
    const Figures base = figures(plain);
    std::printf("people picker over %d people: opened in %.1f ms\n", kPeople, openMs);
    std::printf("keystroke with the list painted (%d keystrokes): worst %.2f ms, median %.2f ms\n",
                int(picked.size()), ours.worst, ours.median);
    std::printf("plain loop over the same people:               worst %.2f ms, median %.2f ms\n",
                base.worst, base.median);
    // Ratios of the summary figures, not a summary of the ratios per keystroke.
    std::printf("ratio (picker / plain loop): worst %.2f, median %.2f\n", ours.worst / base.worst,
                ours.median / base.median);
    // The goal is only reported: a miss still ends with exit code 0.
    std::printf("goal: worst keystroke at most 16 ms: %s\n", ours.worst <= 16 ? "met" : "NOT met");
    std::fflush(stdout);
    return 0;
}
