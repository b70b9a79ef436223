/*
 * Checks the rules behind the other settings screen: valid country codes, the active numbers in a
 * status reply, the tiers on the info page and the address for buying credit. Most checks call the
 * rule with literal input; the last test also opens the page from the screen and reads the log.
 * The fixture makes the request's random source return 7 at every call, so that scrambled text is
 * repeatable and can be compared.
 */
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "MirvoBuildConfig.h"
#include "model/Service.h"
#include "platform/Log.h"
#include "screens/credit/MirvoInfoPage.h"
#include "screens/settings/CountryCodeRule.h"
#include "screens/settings/OtherSettingsManager.h"
#include "screens/settings/OtherSettingsRules.h"
#include "service/Request.h"
#include "service/Response.h"
#include "support/SettingsScreenFixture.h"
#include "support/TestSupport.h"

namespace {
// The scrambler's inverse with the build's key.
QByteArray unscramble(const QString& scrambled) {
    const QByteArray key = MIRVO_SCRAMBLER_KEY;
    const QByteArray codes = QByteArray::fromPercentEncoding(scrambled.toLatin1());
    QByteArray text;
    // The first and last four bytes carry no text and are skipped: of 14 bytes, those at 4 to 9
    // are text. The key is counted from the start of the whole, so the first text byte meets key
    // position 4, not 0. With eight bytes or fewer the loop does not run and the result is empty.
    for (qsizetype i = 4; i < codes.size() - 4; ++i) {
        text.append(static_cast<char>(static_cast<unsigned char>(codes[i]) ^
                                      static_cast<unsigned char>(key[i % key.size()])));
    }
    return text;
}

class OtherSettingsRulesTest : public SettingsScreenFixture {
protected:
    void SetUp() override {
        SettingsScreenFixture::SetUp();
        Request::setRandomSource([]() { return 7u; });
    }
    void TearDown() override {
        // The source is global, so it is reset before the base fixture is taken down.
        Request::setRandomSource({});
        SettingsScreenFixture::TearDown();
    }
};

TEST_F(OtherSettingsRulesTest, CountryCodesAreThreeToSevenDigitsAfterTwoZerosThatTheModelCanUse) {
    // The length counts the two zeros: 0012345, with seven characters, is the longest that passes,
    // and 00123456 is refused.
    for (const char* good : {"0039", "0012345", "00441"}) {
        EXPECT_TRUE(CountryCodeRule::isValid(good)) << good;
    }
    // "001" passes the digit rule but the contact model needs more than three characters.
    for (const char* bad : {"001", "39", "0139", "00", "00123456", "00a1", " 0039", "", "٠٠٣٩"}) {
        // The last case is 0039 in Arabic-Indic digits. They are digits in Unicode, but the rule
        // wants ASCII ones.
        EXPECT_FALSE(CountryCodeRule::isValid(QString::fromUtf8(bad))) << bad;
    }
}

TEST_F(OtherSettingsRulesTest, StatusNumbersKeepTheActiveOnesWithTheirRetryAtTheSamePlace) {
    // The index ties the fields together: p_n is the number, p_a its retry and p_s its state.
    // Number 222 has state 0 and is dropped; 333 has no state and is kept. Its retry is 3, taken
    // by its old index 2 and not by its new place in the list.
    const Response full = Response::responseFromString(
        "r=20&p_n0=111&p_n1=222&p_n2=333&p_a0=1&p_a1=2&p_a2=3&p_s0=1&p_s1=0");
    const OtherSettingsRules::Numbers kept = OtherSettingsRules::numbersFromStatus(full);
    EXPECT_EQ(kept.numbers, QStringList({"+111", "+333"}));
    EXPECT_EQ(kept.retries, QStringList({"1", "3"}));

    const Response shortRetries = Response::responseFromString("r=20&p_n0=111&p_n1=222&p_a0=4");
    const OtherSettingsRules::Numbers all = OtherSettingsRules::numbersFromStatus(shortRetries);
    EXPECT_EQ(all.numbers, QStringList({"+111", "+222"}));
    // The missing retry becomes an empty entry, so that both lists stay equally long and can be
    // read by one index.
    EXPECT_EQ(all.retries, QStringList({"4", ""}));
}

TEST_F(OtherSettingsRulesTest, TheInfoPageNamesEachTierBesideItsOwnCost) {
    auto tier = [](int id, const QString& name, int cost) {
        auto service = std::make_shared<Service>();
        service->setSId(id);
        service->setName(name);
        service->setCost(cost);
        return service;
    };
    struct Case {
        QList<std::shared_ptr<Service>> ownTiers;
        QString prices;
    };
    // Sorted by id, the first list is 1, 3, 4, 5. Positions 2, 1 and 0 are then ids 4, 3 and 1,
    // and Long SMS with id 5 is not shown. With two tiers, positions 1 and 0 give ids 4 and 3.
    const Case cases[] = {
        // Positions 2, 1 and 0 by service id, whatever the list's order.
        {{tier(4, "Standard SMS", 5), tier(3, "Classic SMS", 10), tier(5, "Long SMS", 15),
          tier(1, "Free SMS", 0)},
         "Standard SMS: 5 cents\nClassic SMS: 10 cents\nFree SMS: 0 cents"},
        // Fewer than three: only those there are, never a figure without its name.
        {{tier(4, "Standard SMS", 5), tier(3, "Classic SMS", 10)},
         "Standard SMS: 5 cents\nClassic SMS: 10 cents"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        MirvoInfoPage page;
        page.setTiers(OtherSettingsRules::infoTiers(c.ownTiers));
        EXPECT_EQ(
            page.text(),
            "Mirvo sends your text messages at low cost.\n\nPrices per message:\n" + c.prices);
    }
}

TEST_F(OtherSettingsRulesTest, TheBuyCreditAddressCarriesTheDoublyScrambledQueryOverHttpsOnly) {
    // The user name holds an ampersand, an equals sign and a blank on purpose: unescaped, it would
    // add a second e parameter.
    const QUrl address = OtherSettingsRules::buyCreditAddress(
        QUrl("https://shop.example/buy-credit.html"), "ann&e=x y", "s3cret");
    ASSERT_FALSE(address.isEmpty());
    EXPECT_EQ(address.scheme(), "https");
    EXPECT_EQ(address.path(), "/buy-credit.html");
    // The encoded form is needed because unscramble() reads percent escapes; mid(2) takes off the
    // leading p= that the next line checks.
    const QString p = address.query(QUrl::FullyEncoded).mid(2);
    ASSERT_TRUE(address.query(QUrl::FullyEncoded).startsWith("p="));
    const QString inner = QString::fromUtf8(unscramble(p));
    // Fixed order; the user name cannot add parameters.
    ASSERT_TRUE(inner.startsWith("l=1&v=2421&c=16&e=ann%26e%3Dx%20y&d=")) << inner.toStdString();
    // The password is scrambled by itself before the whole query is, so it takes a second pass to
    // read it. The ampersand in the name is escaped, so the first match is the real d parameter.
    const QString d = inner.mid(inner.indexOf("&d=") + 3);
    EXPECT_EQ(unscramble(d), "s3cret");
    EXPECT_FALSE(address.toString().contains("s3cret"));

    // Plain http passes for the loopback address. The list below shows it refused for another
    // host, and ftp refused even on loopback.
    EXPECT_FALSE(OtherSettingsRules::buyCreditAddress(QUrl("http://127.0.0.1:8421/buy-credit.html"),
                                                      "a", "b")
                     .isEmpty());
    for (const char* refused :
         {"http://shop.example/buy-credit.html", "ftp://127.0.0.1/x", "file:///etc/passwd", ""}) {
        EXPECT_TRUE(OtherSettingsRules::buyCreditAddress(QUrl(refused), "a", "b").isEmpty())
            << refused;
    }

    // Opened for real from the settings tab, the page logs neither its query nor the password.
    User::getInstance()->setPassword("s3cret");
    std::unique_ptr<OtherSettingsManager> settings(
        qobject_cast<OtherSettingsManager*>(ScreenFactory::create("OtherSettings")));
    ASSERT_NE(settings, nullptr);
    settings->setParentController(root);
    settings->view()->setParent(root->view());
    settings->view()->show();
    settle();
    // Worked out beforehand, to know which texts to look for in the log. This relies on the fixed
    // random source: with another value the page's query could differ from this one.
    const QUrl opened = OtherSettingsRules::buyCreditAddress(
        RequestManager::pageUrl(qtTrId("BuyCreditURL")), "anna", "s3cret");
    const QString query = opened.query(QUrl::FullyEncoded).mid(2);
    // An empty string is found in every line, so the search below would mean nothing without this
    // check.
    ASSERT_FALSE(query.isEmpty());
    // The capture starts after the address was built here, so that it takes in what opening the
    // page logs.
    LogCapture log;
    settings->cellSelected(303);
    settle();
    ASSERT_EQ(navigation->topViewController()->nibName(), "WizardBrowser");
    for (const QString& line : log.lines()) {
        // The query is looked for both as it is sent and in its default, partly decoded form,
        // since a log line could hold either.
        for (const QString& secret : {query, opened.query(), QString("s3cret")}) {
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        }
    }
    // The browser leaves the stack while the settings screen still exists; the unique_ptr deletes
    // that screen at the end of the test.
    navigation->popToRootViewControllerAnimated(false);
    settle();
}
}  // namespace
