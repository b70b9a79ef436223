/*
 * Checks that the texts for response codes and the name collation follow the interface language.
 * The first test stores a list of preferred languages and lets installTranslators() choose from
 * it; the second names the language itself. Translators and settings outlast a test, so the
 * fixture removes the setting and returns to English each time.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include "platform/Localizer.h"
#include "platform/NameCollator.h"
#include "platform/UserDefaults.h"
#include "service/Response.h"

namespace {
class LocalizerTest : public ::testing::Test {
protected:
    void TearDown() override {
        UserDefaults::remove("AppleLanguages");
        Localizer::installTranslators("en");
    }
};

TEST_F(LocalizerTest, CodeTextsAndTheCollationFollowTheFirstPreferredLanguageElseEnglish) {
    // A region does not matter: "it-IT" gives the same texts as "it", and the language is reported
    // as "it".
    struct Case {
        QStringList languages;
        QString wrongLogin;
        QString unknownCode;
        QString language;
    } cases[] = {
        {{"it", "en"},
         "Nome utente o password Mirvo errati.",
         "Si è verificato un errore (99)",
         "it"},
        {{"en", "it"}, "Wrong Mirvo user name or password.", "An error occurred (99)", "en"},
        {{"it-IT"}, "Nome utente o password Mirvo errati.", "Si è verificato un errore (99)", "it"},
        // No tables for French: the English ones answer, and English is the interface language.
        {{"fr"}, "Wrong Mirvo user name or password.", "An error occurred (99)", "en"},
    };
    for (const Case& c : cases) {
        UserDefaults::setValue("AppleLanguages", c.languages);
        // The stored list takes effect only through this call, so it is repeated for each case.
        Localizer::installTranslators();
        const std::string label = c.languages.join(",").toStdString();
        EXPECT_EQ(Response::alertStringFromResponseCode(35), c.wrongLogin) << label;
        EXPECT_EQ(Response::alertStringFromResponseCode(99), c.unknownCode) << label;
        EXPECT_EQ(Localizer::language(), c.language) << label;
        EXPECT_EQ(NameCollator::current().language(), c.language) << label;
    }
}

TEST_F(LocalizerTest, EveryCodeHasAnEnglishAndAnItalianText) {
    QList<const char*> keys = {"GENERIC_ERROR_STRING"};
    for (int code = -1; code <= 200; ++code) {
        // A code without a key gives null and is left out.
        if (const char* key = Response::keyForResponseCode(code)) {
            keys.append(key);
        }
    }
    Localizer::installTranslators("en");
    QStringList english;
    for (const char* key : keys) {
        english.append(qtTrId(key));
        // qtTrId() returns the id itself when it finds no text, so a result equal to the key means
        // the text is missing.
        EXPECT_NE(english.last(), QString(key)) << key;
    }
    // Italian texts of their own, not the English fallback.
    Localizer::installTranslators("it");
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // The English texts were added in the order of the keys, so the same index gives both
        // texts of one key.
        EXPECT_NE(qtTrId(keys[i]), english[i]) << keys[i];
    }
}

}  // namespace
