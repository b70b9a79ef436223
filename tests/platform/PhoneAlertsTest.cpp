/*
 * Shows alerts and action sheets inside a phone window and checks that a clicked button reports
 * its own index, wherever the layout puts it. A handle's show call goes to the current presenter,
 * which places a named overlay on the window. The tests look that overlay up, click it and read
 * the index from the delegate's lists. The presenter is a process-wide setting, so the fixture
 * sets it before a test and clears it afterwards.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ActionSheetHandle.h"
#include "platform/AlertViewHandle.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/QtAlertPresenter.h"
#include "support/Screenshot.h"
#include "support/TitledScreen.h"

namespace {
// The handle type picks the overload, so answers from alerts and from sheets land in separate
// lists.
class Answers : public QObject, public AlertViewDelegate, public ActionSheetDelegate {
public:
    void clickedButtonAtIndex(AlertViewHandle*, int index) override { alerts << index; }
    void clickedButtonAtIndex(ActionSheetHandle*, int index) override { sheets << index; }
    QList<int> alerts;
    QList<int> sheets;
};

template <typename T>
T* shown(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets()) {
        // The name and the visibility both have to match, because a closed overlay may still exist
        // for a while. Null means that none is on show.
        if (auto* overlay = qobject_cast<T*>(widget);
            overlay && overlay->objectName() == name && overlay->isVisible()) {
            return overlay;
        }
    }
    return nullptr;
}

class PhoneAlerts : public ::testing::Test {
protected:
    void SetUp() override {
        nav = new NavigationController(new TitledScreen("UserConversationListContainer"));
        window.setRootViewController(nav);
        window.makeKeyAndVisible();
        nav->pushViewController(new TitledScreen("MessageComposer"), false);
        presenter.setWindow(&window);
        AlertPresenter::setCurrent(&presenter);
    }
    // The presenter is a member of this fixture, so the global pointer to it must be cleared
    // before the members are destroyed.
    void TearDown() override { AlertPresenter::setCurrent(nullptr); }

    // Members are destroyed in reverse order, so the window outlives the presenter that was given
    // its address.
    PhoneWindow window;
    NavigationController* nav = nullptr;
    QtAlertPresenter presenter;
    Answers answers;
};
}  // namespace

TEST_F(PhoneAlerts, AlertButtonsKeepTheirIndicesWhereverTheyStand) {
    (new AlertViewHandle("Rate Mirvo", "Do you like it?", &answers, "Later", {"Yes"}))->show();
    AlertView* pair = shown<AlertView>("alertView");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->parentWidget(), &window);
    // Two buttons stand side by side.
    EXPECT_LT(pair->button(0)->x(), pair->button(1)->x()) << "cancel on the left";
    TestSupport::saveScreenshot(&window, "alert-view");
    QTest::mouseClick(pair->button(0), Qt::LeftButton);
    EXPECT_EQ(answers.alerts, QList<int>({0}));

    (new AlertViewHandle("Warning", "Three ways", &answers, "Cancel", {"One", "Two"}))->show();
    AlertView* stack = shown<AlertView>("alertView");
    ASSERT_NE(stack, nullptr);
    // Three buttons are stacked with index 0 moved to the end: from top to bottom they read 1, 2,
    // 0.
    EXPECT_GT(stack->button(0)->y(), stack->button(2)->y()) << "cancel at the bottom";
    EXPECT_LT(stack->button(1)->y(), stack->button(2)->y());
    QTest::mouseClick(stack->button(2), Qt::LeftButton);
    // The list still holds the first alert's 0; this click adds the 2.
    EXPECT_EQ(answers.alerts, QList<int>({0, 2}));
}

TEST_F(PhoneAlerts, ActionSheetRisesFromItsViewInIndexOrder) {
    QWidget* view = nav->topViewController()->view();
    auto* handle = new ActionSheetHandle("Delete the conversation?", &answers, "Cancel", "Delete",
                                         {"Forward", "Copy"});
    handle->showInView(view);
    ActionSheet* sheet = shown<ActionSheet>("actionSheet");
    ASSERT_NE(sheet, nullptr);
    // Cancel, Delete and the two further titles make four.
    ASSERT_EQ(sheet->numberOfButtons(), 4);
    for (int index = 1; index < 4; ++index) {
        EXPECT_GT(sheet->button(index)->y(), sheet->button(index - 1)->y()) << index;
    }
    const QWidget* panel = sheet->findChild<QWidget*>("alertPanel");
    // QRect::bottom() is top + height - 1, hence the + 1. The panel must end where the view ends,
    // with the view's lower edge mapped into window coordinates.
    EXPECT_EQ(panel->geometry().bottom() + 1, view->mapTo(&window, QPoint(0, view->height())).y());
    TestSupport::saveScreenshot(&window, "action-sheet");
    QTest::mouseClick(sheet->button(3), Qt::LeftButton);
    EXPECT_EQ(answers.sheets, QList<int>({3}));
    // The click must take the sheet off the screen at once, with no turn of the event loop in
    // between.
    EXPECT_EQ(shown<ActionSheet>("actionSheet"), nullptr);
}
