/*
 * Drives real overlays through mouse clicks, key presses and view deletion, and checks which
 * button index reaches the delegate. The fixture makes its presenter the current one, so a
 * handle's show call ends up as an AlertOverlay among the application's widgets. The helpers find
 * that overlay by object name and read its buttons; the answer then arrives in the recording
 * delegate's lists. The current presenter is process-wide state, so it is set before each test and
 * cleared after it.
 */
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/ActionSheetHandle.h"
#include "platform/AlertViewHandle.h"
#include "platform/ui/AlertOverlay.h"
#include "platform/ui/QtAlertPresenter.h"

namespace {
// The two callbacks share a name and differ only in the handle type, so each writes to its own
// list. An answer sent through the wrong interface then shows up in the wrong list.
class RecordingDelegate : public QObject, public AlertViewDelegate, public ActionSheetDelegate {
public:
    void clickedButtonAtIndex(AlertViewHandle*, int buttonIndex) override { alerts << buttonIndex; }
    void clickedButtonAtIndex(ActionSheetHandle*, int buttonIndex) override {
        sheets << buttonIndex;
    }
    QList<int> alerts;
    QList<int> sheets;
};

// Searches every widget of the application, because an overlay may hang under the window or under
// another view. The visibility test matters: an answered dialog can still exist under the same
// name when the next one is looked up.
AlertOverlay* openDialog(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* overlay = qobject_cast<AlertOverlay*>(widget);
        if (overlay && overlay->objectName() == name && overlay->isVisible()) {
            return overlay;
        }
    }
    return nullptr;
}

// Walks alertButton0, alertButton1 and so on until a number is not found, so the result is in
// index order and stops at the first gap. The dialog must not be null.
QStringList buttonTexts(AlertOverlay* dialog) {
    QStringList texts;
    for (int index = 0;; ++index) {
        auto* button = dialog->findChild<QPushButton*>(QString("alertButton%1").arg(index));
        if (!button) {
            return texts;
        }
        texts << button->text();
    }
}

class QtAlertPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(320, 480);
        content = new QWidget(&window);
        content->resize(320, 460);
        window.show();
        presenter.setWindow(&window);
        AlertPresenter::setCurrent(&presenter);
    }
    // Runs before the members are destroyed, so the current presenter never points at a destroyed
    // object.
    void TearDown() override { AlertPresenter::setCurrent(nullptr); }

    QWidget window;
    QWidget* content = nullptr;
    QtAlertPresenter presenter;
    RecordingDelegate delegate;
};
}  // namespace

TEST_F(QtAlertPresenterTest, AnAlertViewShowsPlainTextAndAnswersLater) {
    auto* view =
        new AlertViewHandle("<b>Title</b>", "Tom & <i>Jerry</i>", &delegate, "No", {"Yes"});
    view->show();  // returns at once: the answer comes from the button
    AlertOverlay* dialog = openDialog("alertView");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(delegate.alerts.isEmpty());
    auto* message = dialog->findChild<QLabel*>("alertMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    EXPECT_EQ(message->text(), "Tom & <i>Jerry</i>");
    EXPECT_EQ(dialog->findChild<QLabel*>("alertTitle")->textFormat(), Qt::PlainText);
    // The cancel title takes index 0 and the others follow, so "Yes" is button 1 in the click
    // below.
    EXPECT_EQ(buttonTexts(dialog), QStringList({"No", "Yes"}));

    QTest::mouseClick(dialog->findChild<QPushButton*>("alertButton1"), Qt::LeftButton);
    EXPECT_EQ(delegate.alerts, QList<int>({1}));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(QtAlertPresenterTest, ClosingWithoutAButtonCountsAsCancel) {
    auto* sheet = new ActionSheetHandle("Add the signature?", &delegate, "No", "Yes", {"Later"});
    sheet->show();
    AlertOverlay* dialog = openDialog("actionSheet");
    ASSERT_NE(dialog, nullptr);
    // In a sheet the cancel title comes last: "Yes" is 0, "Later" 1 and "No" 2. Escape therefore
    // has to answer 2.
    EXPECT_EQ(buttonTexts(dialog), QStringList({"Yes", "Later", "No"}));
    EXPECT_EQ(dialog->parentWidget(), &window);

    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(delegate.sheets, QList<int>({2}));

    // An alert without a cancel button answers with its first.
    auto* queued = new AlertViewHandle("Warning", "Sent", &delegate, QString(), {"OK"});
    queued->show();
    dialog = openDialog("alertView");
    ASSERT_NE(dialog, nullptr);
    dialog->dismiss();
    EXPECT_EQ(delegate.alerts, QList<int>({0}));
}

TEST_F(QtAlertPresenterTest, AButtonTitleShowsItsAmpersand) {
    auto* view = new AlertViewHandle("Title", "Text", &delegate, "Save & quit", {});
    view->show();
    AlertOverlay* dialog = openDialog("alertView");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(buttonTexts(dialog), QStringList({"Save && quit"}));
    view->clickButtonAtIndex(0);  // answered elsewhere: the dialog closes too
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(delegate.alerts, QList<int>({0}));
}

TEST_F(QtAlertPresenterTest, AnAlertWhoseViewGoesUnansweredCountsAsDismissed) {
    // A sheet shown over a screen's view that is deleted before the user answers.
    auto* screen = new QWidget;
    screen->resize(320, 460);
    auto* sheet = new ActionSheetHandle("Add the signature?", &delegate, "No", "Yes", {});
    sheet->showInView(screen);
    ASSERT_NE(screen->findChild<AlertOverlay*>(), nullptr);
    QPointer<ActionSheetHandle> guarded(sheet);
    // Takes the overlay down along with its parent view. The answer may only come from the event
    // loop, since a delegate called during the deletion could touch a half-destroyed screen.
    delete screen;
    EXPECT_TRUE(delegate.sheets.isEmpty()) << "not from inside the deletion";
    QCoreApplication::processEvents();
    // With "Yes" at 0, the cancel button "No" is index 1.
    EXPECT_EQ(delegate.sheets, QList<int>({1}));
    // Deferred deletions are not carried out by processEvents, so they are sent explicitly before
    // checking that the handle is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(guarded, nullptr);
}
