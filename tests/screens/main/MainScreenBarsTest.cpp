/*
 * Measures the tab bar's titles as they are really drawn, in English and Italian and at both
 * screen widths. For each combination a bar is built in a temporary holder, shown and settled, and
 * then the title widths and font sizes are read from its buttons. Long titles may use a smaller
 * font down to a fixed limit, but short ones must keep the normal size.
 */
#include <QToolButton>

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/Localizer.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/TabBar.h"
#include "screens/main/MainScreenBars.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

namespace {
// The translators are global to the process. Restoring them in a destructor keeps Italian from
// leaking into later tests, however this one ends.
struct BackToEnglish {
    ~BackToEnglish() { Localizer::installTranslators("en"); }
};
}  // namespace

TEST(MainScreenBarsTest, EveryTabTitleFitsItsTabInEitherLanguageAndOrientation) {
    BackToEnglish backToEnglish;
    for (const char* language : {"en", "it"}) {
        Localizer::installTranslators(language);
        for (int width : {PhoneWindow::kShortSide, PhoneWindow::kLongSide}) {
            QWidget holder;
            holder.resize(width, TabBar::kHeight);
            TabBar* bar = MainScreenBars::makeTabBar(&holder);
            bar->resize(width, TabBar::kHeight);
            holder.show();
            TestSupport::settle();
            QStringList titles;
            for (const TabBarItem& item : bar->items()) {
                QToolButton* button = bar->buttonForTag(item.tag);
                // Polishing applies the style to the button, so the font read below is the one it
                // is drawn with.
                button->ensurePolished();
                titles << item.title;
                // The whole title, drawn in the button's own font, fits inside it.
                EXPECT_LE(button->fontMetrics().horizontalAdvance(item.title), button->width() - 6)
                    << language << " " << width << " " << item.title.toStdString();
                EXPECT_GE(button->font().pixelSize(), TabBar::kSmallestTitlePixelSize);
            }
            // Proves that the Italian texts are really loaded; otherwise this pass would only
            // measure the English ones again.
            if (QString(language) == "it") {
                EXPECT_TRUE(titles.contains("Impostazioni")) << titles.join(", ").toStdString();
            }
            // A short title keeps the usual size.
            const TabBarItem shortest = *std::min_element(
                bar->items().begin(), bar->items().end(),
                [](const auto& a, const auto& b) { return a.title.size() < b.title.size(); });
            // Shrinking goes tab by tab: one long title must not make the shortest one smaller.
            EXPECT_EQ(bar->buttonForTag(shortest.tag)->font().pixelSize(), TabBar::kTitlePixelSize)
                << language;
            // The file name holds only the language, so a picture is taken at one width alone.
            if (width == PhoneWindow::kShortSide) {
                EXPECT_FALSE(
                    TestSupport::saveScreenshot(&holder, QString("tab_bar_%1").arg(language))
                        .isEmpty());
            }
        }
    }
}
