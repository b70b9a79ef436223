/*
 * Checks the sentence that tells how many contacts use Mirvo, in English and Italian, for none,
 * one and several members.
 */
#include <gtest/gtest.h>

#include "platform/Localizer.h"
#include "screens/setup/AddressBookAnalysisNote.h"
#include "support/TestSupport.h"

namespace {
// The translators are shared by the whole process, so the destructor puts English back however the
// test ends.
struct BackToEnglish {
    ~BackToEnglish() { Localizer::installTranslators("en"); }
};
}  // namespace

TEST(AddressBookAnalysisNoteTest, ReadsWellForNoneOneAndMany) {
    struct Case {
        const char* language;
        int members;
        QString names;
        QString note;
    };
    const Case cases[] = {
        {"en", 0, {}, "None of your contacts uses Mirvo yet."},
        {"en", 1, "\nCarla Verdi", "One of your contacts uses Mirvo:\nCarla Verdi"},
        {"en", 3, "\nA\nB\nC", "3 of your contacts use Mirvo:\nA\nB\nC"},
        {"it", 0, {}, "Nessuno dei tuoi contatti usa ancora Mirvo."},
        {"it", 1, "\nCarla Verdi", "Uno dei tuoi contatti usa Mirvo:\nCarla Verdi"},
        {"it", 2, "\nA\nB", "2 dei tuoi contatti usano Mirvo:\nA\nB"},
    };
    BackToEnglish backToEnglish;
    for (const Case& c : cases) {
        Localizer::installTranslators(c.language);
        // One member gets a sentence of its own without a figure, while 2 and 3 have the number
        // filled in.
        EXPECT_EQ(AddressBookAnalysisNote::text(c.members, c.names), c.note)
            << c.language << " " << c.members;
    }
}
