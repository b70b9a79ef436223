// The type-ahead search of the recipients field over an address book of 10,000 people, a name
// typed letter by letter, beside the same search written as a plain loop over the parsed people;
// and the same keystrokes through the list the user sees, on the shipped database (every number
// check reads it), with the event loop run and the list painted after each keystroke. The
// median and the worst keystroke are printed; the goal is a worst keystroke of at most 16 ms.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "model/MirvoContact.h"
#include "platform/Folders.h"
#include "platform/VCardAddressBook.h"
#include "screens/composer/ContactSearchList.h"
#include "screens/composer/TypeAheadSearch.h"
#include "storage/SQLite.h"

namespace {
constexpr int kPeople = 10000;
const QStringList kTyped = {"M", "Ma", "Mar", "Mari", "Mario"};

QByteArray bookText() {
    const QStringList first = {"Mario", "Anna",  "Luca",  "Marta",   "Giulia", "Nicolò", "Paolo",
                               "Sara",  "Marco", "Elena", "Giorgio", "Chiara", "Davide"};
    const QStringList last = {"Rossi",   "Bianchi", "Marini",  "Ferrari", "Esposito", "Romano",
                              "Colombo", "Ricci",   "Mariani", "Greco",   "Bruno",    "Gallo"};
    QByteArray text;
    for (int i = 0; i < kPeople; ++i) {
        const QString f = first.at(i % first.size());
        const QString l = last.at((i / first.size()) % last.size()) + QString::number(i);
        text += "BEGIN:VCARD\r\nVERSION:3.0\r\n";
        text += QString("N:%1;%2;;;\r\nFN:%2 %1\r\n").arg(l, f).toUtf8();
        if (i % 7 == 0) {
            text += "ORG:Marinai S.p.A.\r\n";
        }
        text += QString("TEL;TYPE=CELL:+39 347 %1\r\n").arg(1000000 + i).toUtf8();
        if (i % 3 == 0) {
            text += QString("TEL;TYPE=HOME:06 %1\r\n").arg(2000000 + i).toUtf8();
        }
        text += "END:VCARD\r\n";
    }
    return text;
}

VCardAddressBook& book() {
    static QTemporaryDir folder;
    static VCardAddressBook* opened = nullptr;
    if (!opened) {
        const QString path = folder.path() + "/contacts.vcf";
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bookText());
        file.close();
        opened = new VCardAddressBook(path);
    }
    return *opened;
}

void BM_TypeAheadPerKeystroke(benchmark::State& state) {
    VCardAddressBook& people = book();
    for (auto _ : state) {
        for (const QString& text : kTyped) {
            benchmark::DoNotOptimize(TypeAheadSearch::contactsMatching(people, text));
        }
    }
    state.SetItemsProcessed(state.iterations() * kTyped.size());
}

// The baseline: the parsed people in a list, a prefix test on each name, one contact per number.
void BM_PlainLoopPerKeystroke(benchmark::State& state) {
    const QList<AddressBook::Person> people = book().allPeople();
    for (auto _ : state) {
        for (const QString& text : kTyped) {
            QList<MirvoContactPtr> found;
            for (const AddressBook::Person& person : people) {
                if (person.firstName.startsWith(text, Qt::CaseInsensitive) ||
                    person.lastName.startsWith(text, Qt::CaseInsensitive) ||
                    person.organization.startsWith(text, Qt::CaseInsensitive)) {
                    const QString name = TypeAheadSearch::displayName(person);
                    for (const AddressBook::Phone& phone : person.phones) {
                        found.append(MirvoContact::create(QString(phone.value).remove(u' '), name));
                    }
                }
            }
            benchmark::DoNotOptimize(found);
        }
    }
    state.SetItemsProcessed(state.iterations() * kTyped.size());
}

std::vector<double> g_keystrokes;  // milliseconds of each keystroke through the list

// The same keystrokes through the list the user sees: the search, its rows made or reused, the
// rows of the last keystroke gone, and the list painted.
void BM_TypeAheadListPerKeystroke(benchmark::State& state) {
    VCardAddressBook& people = book();
    AddressBook::setFactory(
        [&people] { return std::shared_ptr<AddressBook>(&people, [](AddressBook*) {}); });
    ContactSearchList list;
    list.tableView()->resize(320, 141);
    list.tableView()->show();
    QApplication::processEvents();
    g_keystrokes.clear();
    for (auto _ : state) {
        for (const QString& text : kTyped) {
            QElapsedTimer timer;
            timer.start();
            list.searchContactWithName(text);
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            list.tableView()->repaint();
            g_keystrokes.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (list.contactList().isEmpty()) {
                state.SkipWithError("the list found nobody");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kTyped.size());
    std::vector<double> sorted = g_keystrokes;
    std::sort(sorted.begin(), sorted.end());
    state.counters["median_ms"] = sorted.empty() ? 0 : sorted.at(sorted.size() / 2);
    state.counters["worst_ms"] = sorted.empty() ? 0 : sorted.back();
    AddressBook::setFactory({});
}

BENCHMARK(BM_TypeAheadPerKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoopPerKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeAheadListPerKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir documents;
    Folders::setDocumentsPath(documents.path());
    if (!SQLite::initDatabase().ok) {
        std::fprintf(stderr, "the shipped database is missing\n");
        return 1;
    }
    MirvoContact::initPrefixList();
    benchmark::Initialize(&argc, argv);
    const int keystrokes = int(kTyped.size());
    RatioReporter reporter({
        {"BM_TypeAheadPerKeystroke", "BM_PlainLoopPerKeystroke", keystrokes, "keystroke"},
        {"BM_TypeAheadListPerKeystroke/real_time", "BM_PlainLoopPerKeystroke", keystrokes,
         "keystroke with the list's rows"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!g_keystrokes.empty()) {
        std::vector<double> sorted = g_keystrokes;
        std::sort(sorted.begin(), sorted.end());
        std::printf(
            "keystroke with the list painted: median %.2f ms, worst %.2f ms (goal: worst "
            "at most 16 ms)\n",
            sorted.at(sorted.size() / 2), sorted.back());
    }
    SQLite::closeConnection();
    return 0;
}
