/*
 * Walks the setup wizard from its welcome page to the final step and the web browser, and saves a
 * picture of each page on the way. Before each picture the visible labels and buttons are measured
 * against their texts, so a text that outgrows its widget fails with the page's name. One page
 * leads to the next, so the taps and the answers must keep their order.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "platform/ui/InterfaceOrientation.h"
#include "screens/setup/WizardFixture.h"

namespace {
class WizardScreenshotsTest : public WizardFixture {
protected:
    // Every label and button on show holds its whole text.
    void expectNothingClipped(const QString& name) {
        QWidget* page = m_window.window();
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) {
                continue;
            }
            // A wrapping label is asked how tall its text gets at its present width. A label on
            // one line is asked for its natural height, and its width is checked separately below.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                 : label->sizeHint().height();
            EXPECT_LE(needed, label->height())
                << name.toStdString() << ": " << label->text().toStdString();
            if (!label->wordWrap()) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                    << name.toStdString() << ": " << label->text().toStdString();
            }
        }
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            if (!button->isVisible()) {
                continue;
            }
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
                << name.toStdString() << ": " << button->text().toStdString();
        }
    }
    // With the keyboard closed, so the whole page shows.
    void shoot(const QString& name) {
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
        }
        settle();
        // Measured after settling, so that the sizes compared are those that the picture shows.
        expectNothingClipped(name);
        EXPECT_FALSE(TestSupport::saveScreenshot(&m_window, name).isEmpty()) << name.toStdString();
    }
};

TEST_F(WizardScreenshotsTest, EveryPageShowsItsWholeTexts) {
    shoot("wizard_welcome");
    tap(101);
    shoot("wizard_connection_test");
    answer("r=21");
    m_steps->runAll();
    shoot("wizard_login");
    tap(103);
    type(104, "bruno");
    shoot("wizard_signup");
    // Asserted, since a refused turn would leave the next picture in the wrong orientation under a
    // landscape name.
    ASSERT_TRUE(m_window.setOrientation(InterfaceOrientationLandscapeRight));
    shoot("wizard_signup_landscape");
    ASSERT_TRUE(m_window.setOrientation(InterfaceOrientationPortrait));
    fillSignup();
    tap(117);
    answer("r=20");
    shoot("wizard_signup_phone_question");
    takeAlert(0);
    answer("r=20");
    shoot("wizard_confirmation");
    tap(108);
    shoot("wizard_activation");
    tap(120);
    EXPECT_FALSE(takeAlert().isEmpty());
    // The activation page is still on the stack, so the wizard is brought back to the top before
    // it is told to show its final step.
    m_navigation->popToViewController(m_wizard, false);
    m_wizard->goToFinalStep();
    shoot("wizard_final_step");
    m_wizard->showWebBrowserWithLink(RequestManager::pageUrl("/terms.html"), qtTrId("Terms"));
    shoot("wizard_browser_failed");
    EXPECT_FALSE(spinnerRuns()) << "a page that does not load stops the spinner";
    EXPECT_EQ(takeAlert(), qtTrId("PageNotLoaded"));
}
}  // namespace
