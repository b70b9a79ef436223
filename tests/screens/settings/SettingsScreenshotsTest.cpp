/*
 * Opens the settings and credit screens one after another in the fixture's window, saves a picture
 * of each and checks that no visible button cuts off its text. Most screens are pushed on the
 * navigation controller and popped again, while the two tab panes are placed in the root view by
 * hand and deleted afterwards. In both loops pending alerts are answered before the picture is
 * taken.
 */
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "managers/AccountManager.h"
#include "model/Account.h"
#include "screens/credit/MirvoInfoPage.h"
#include "screens/main/TabPane.h"
#include "screens/settings/OtherSettingsRules.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsManager.h"
#include "support/SettingsScreenFixture.h"

namespace {
class SettingsScreenshotsTest : public SettingsScreenFixture {
protected:
    // Every button on show holds its whole text, and the picture is written.
    void shoot(const QString& name) {
        // A focused field would put its cursor, and the keyboard it raises, into the picture.
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
        }
        settle();
        // The search starts at the top-level window, so buttons in the navigation bar are measured
        // too. Hidden ones are skipped.
        for (QPushButton* button : window.window()->findChildren<QPushButton*>()) {
            if (button->isVisible()) {
                EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
                    << name.toStdString() << ": " << button->text().toStdString();
            }
        }
        const QString file = TestSupport::saveScreenshot(&window, name);
        // A failed ASSERT leaves only this helper, so the test goes on with the next screen.
        ASSERT_FALSE(file.isEmpty()) << name.toStdString();
        EXPECT_EQ(QImage(file).size(), QSize(320, 480)) << name.toStdString();
    }
};

TEST_F(SettingsScreenshotsTest, EveryScreenAndBothTabsWithTheirTexts) {
    // Alerts now wait for an explicit answer, which the loops below give until none is left.
    presenter.setAnswerAtOnce(std::nullopt);
    for (const char* name :
         {"AntiSpamController", "CreditPanel", "SettingsCredit", "Settings", "SettingsServices",
          "SettingsContacts", "SettingsPanel", "NetTest", "UpdateView", "WizardBrowser"}) {
        ViewController* screen = ScreenFactory::create(name);
        ASSERT_NE(screen, nullptr) << name;
        navigation->pushViewController(screen, false);
        settle();
        while (presenter.answer(0)) {
        }
        shoot(QString("settings_") + name);
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
    auto* info = qobject_cast<MirvoInfoPage*>(ScreenFactory::create("MirvoInfo"));
    info->setTitle(qtTrId("MirvoInfo"));
    info->setTiers(OtherSettingsRules::infoTiers(AccountManager::mirvoServiceList()));
    // A percent sign left in the text would mean a placeholder that was never filled.
    EXPECT_FALSE(info->text().contains("%"));
    navigation->pushViewController(info, false);
    shoot("settings_MirvoInfo");
    navigation->popToRootViewControllerAnimated(false);

    for (const char* name : {"AccountList", "OtherSettings"}) {
        ViewController* pane = ScreenFactory::create(name);
        ASSERT_NE(pane, nullptr);
        // The pane is not pushed, so its parent controller, size and visibility have to be set
        // here.
        dynamic_cast<TabPane*>(pane)->setParentController(root);
        pane->view()->setParent(root->view());
        pane->view()->setGeometry(root->view()->rect());
        pane->view()->show();
        root->setTitle(pane->title());
        settle();
        if (QString(name) == "OtherSettings") {
            // The text is percent-encoded and reads "Credito: 2,50 euro" once decoded.
            transport->answer("r=20&s=2&t=Credito%3A%202%2C50%20euro", 0);
            transport->answer("r=20&o=4000&s=4001&n=0&p_n0=393331&p_a0=1&p_s0=1", 0);
            settle();
        }
        while (presenter.answer(0)) {
        }
        shoot(QString("settings_tab_") + name);
        // The navigation controller never received this pane, so the test deletes it before the
        // next one takes its place.
        delete pane;
        settle();
    }
}
}  // namespace
