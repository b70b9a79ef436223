/*
 * Checks how alerts are queued, shown one at a time and answered, with a headless presenter in
 * place of a screen. The fixture makes its presenter the current one; the tests play the user by
 * answering with a button index, then compare what the presenter recorded with the state of the
 * queue. Some tests go through AlertManager and the shared standardAlertQueue(), which TearDown
 * has to drain, while others build an AlertQueue of their own, which shows nothing before
 * startDisplay(). Recording delegates keep the button indexes that reach them.
 */
#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "managers/Alert.h"
#include "managers/AlertManager.h"
#include "managers/AlertQueue.h"
#include "platform/ActionSheetHandle.h"
#include "platform/AlertViewHandle.h"
#include "platform/HeadlessAlertPresenter.h"

namespace {
class RecordingAlertDelegate : public QObject, public AlertDelegate {
public:
    // The index is recorded before the hook runs, so clicks is already up to date if the hook
    // queues further alerts. The hook is optional, and calling an empty std::function would throw,
    // hence the test.
    void actionButtonClicked(int buttonIndex) override {
        clicks << buttonIndex;
        if (onClick) {
            onClick(buttonIndex);
        }
    }
    QList<int> clicks;
    std::function<void(int)> onClick;
};

// Both interfaces name their callback clickedButtonAtIndex, and only the type of the first
// parameter tells the two overloads apart. Separate lists let a test prove that an answer came
// through the right one.
class RecordingQuestionDelegate : public QObject,
                                  public AlertViewDelegate,
                                  public ActionSheetDelegate {
public:
    void clickedButtonAtIndex(AlertViewHandle* alertView, int buttonIndex) override {
        alertAnswers << buttonIndex;
    }
    void clickedButtonAtIndex(ActionSheetHandle* actionSheet, int buttonIndex) override {
        sheetAnswers << buttonIndex;
    }
    QList<int> alertAnswers;
    QList<int> sheetAnswers;
};

class AlertQueueTest : public ::testing::Test {
protected:
    void SetUp() override { AlertPresenter::setCurrent(&presenter); }
    void TearDown() override {
        // Leave the shared queue idle for whatever runs next in this process.
        presenter.setAnswerAtOnce(0);
        // Answering one alert can bring up the next waiting one, so this goes on until answer()
        // returns false.
        while (presenter.answer(0)) {
        }
        // The presenter is a member of the fixture and is destroyed after TearDown, so the global
        // pointer to it has to be cleared first.
        AlertPresenter::setCurrent(nullptr);
    }

    HeadlessAlertPresenter presenter;
};
}  // namespace

TEST_F(AlertQueueTest, TheTextIsTheIdentityOfAnAlert) {
    RecordingAlertDelegate delegate;
    const Alert alert("Warning", "Low credit", AlertTypeOK, nullptr);
    // Title, type and delegate all differ here, yet the alerts are equal because their texts are.
    // One more full stop in the text is enough to make them different, as the next check shows.
    EXPECT_TRUE(alert.isEqual(Alert("Confirm", "Low credit", AlertTypeYesNo, &delegate)));
    EXPECT_FALSE(alert.isEqual(Alert("Warning", "Low credit.", AlertTypeOK, nullptr)));
    EXPECT_TRUE(Alert("a", QString(), AlertTypeOK, nullptr)
                    .isEqual(Alert("b", QString(""), AlertTypeOK, nullptr)));
}

TEST_F(AlertQueueTest, AnAlertOnScreenOrWaitingIsNotShownTwice) {
    AlertManager::showWarningAlertWithText("Network error", nullptr);
    AlertManager::showWarningAlertWithText("Network error", nullptr);
    AlertManager::showConfirmAlertWithText("Network error", nullptr);  // other title, same text
    AlertManager::showWarningAlertWithText("Sent", nullptr);
    AlertManager::showConfirmAlertWithText("Sent", nullptr);  // same as a waiting one
    AlertQueue* queue = AlertQueue::standardAlertQueue();
    // Five calls leave one alert on screen and one waiting. queue() holds only the waiting one,
    // "Sent"; the alert on screen has already left it, so the check for duplicates has to look at
    // both places.
    EXPECT_EQ(queue->queue().size(), 1);
    EXPECT_EQ(presenter.shownMessages(), QStringList({"Network error"}));

    // The next alert is shown within the call that answers the current one, so no event loop has
    // to run between the answer and the checks.
    ASSERT_TRUE(presenter.answer(0));
    EXPECT_EQ(presenter.shownMessages(), QStringList({"Network error", "Sent"}));
    ASSERT_TRUE(presenter.answer(0));
    EXPECT_FALSE(queue->displaying());
    EXPECT_FALSE(queue->currentDisplayedAlert().has_value());
    EXPECT_EQ(presenter.top(), nullptr);

    // Only what is on screen or waiting counts: a dismissed text may come back.
    AlertManager::showWarningAlertWithText("Network error", nullptr);
    EXPECT_EQ(presenter.shownMessages().size(), 3);
    EXPECT_EQ(presenter.shownMessages().last(), "Network error");
}

TEST_F(AlertQueueTest, AlertsAreShownOneAtATimeWithTheirTitlesAndButtons) {
    AlertManager::showWarningAlertWithText("First", nullptr);
    AlertManager::showConfirmAlertWithText("Second", nullptr);
    // No startDisplay() is needed here: the shared queue is already displaying "First", and the
    // new alert gets its turn when those before it are answered.
    AlertQueue::standardAlertQueue()->addAlertWithTitle("Question", "Third", AlertTypeYesNo,
                                                        nullptr);
    // shown() is the history of everything presented, whereas onScreen() holds only what is still
    // up. The two differ as soon as an alert has been answered.
    ASSERT_EQ(presenter.shown().size(), 1);
    EXPECT_EQ(presenter.onScreen().size(), 1);

    presenter.answer(0);
    presenter.answer(0);
    ASSERT_EQ(presenter.shown().size(), 3);
    const QList<HeadlessAlertPresenter::Shown>& shown = presenter.shown();
    EXPECT_EQ(shown[0].title, "Warning");
    EXPECT_EQ(shown[1].title, "Confirm");
    EXPECT_EQ(shown[2].title, "Question");
    EXPECT_EQ(shown[0].buttonTitles, QStringList({"OK"}));
    // The order of the titles fixes the indexes: "No" is 0 and "Yes" is 1. The tests that answer
    // with 1 to mean "Yes" depend on it.
    EXPECT_EQ(shown[2].buttonTitles, QStringList({"No", "Yes"}));
    for (const HeadlessAlertPresenter::Shown& one : shown) {
        EXPECT_FALSE(one.actionSheet);
        EXPECT_EQ(one.cancelButtonIndex, -1);
    }
}

// A delegate hears of an alert only when button 1 of a Yes/No alert is clicked. "No" and "OK" both
// have index 0 and close the alert without a call, but the queue still moves on.
TEST_F(AlertQueueTest, OnlyYesIsReportedToTheDelegate) {
    struct Case {
        AlertType type;
        int button;
        QList<int> reported;
    };
    const Case cases[] = {
        {AlertTypeYesNo, 1, {1}},
        {AlertTypeYesNo, 0, {}},
        {AlertTypeOK, 0, {}},
    };
    for (const Case& c : cases) {
        RecordingAlertDelegate delegate;
        AlertQueue queue;
        queue.addAlertWithTitle("Title", "Invite him?", c.type, &delegate);
        queue.startDisplay();
        ASSERT_TRUE(presenter.answer(c.button));
        EXPECT_EQ(delegate.clicks, c.reported) << "type " << c.type << " button " << c.button;
        EXPECT_FALSE(queue.displaying());
    }
}

// Both alerts are answered with "Yes", the one answer that would be passed on to a delegate. The
// first never had a delegate and the second loses its own while waiting, so the queue must not
// call through the old pointer and must still go on to the end.
TEST_F(AlertQueueTest, AGoneOrMissingDelegateHearsNothing) {
    AlertQueue queue;
    auto delegate = std::make_unique<RecordingAlertDelegate>();
    queue.addAlertWithTitle("Title", "First", AlertTypeYesNo, nullptr);
    queue.addAlertWithTitle("Title", "Second", AlertTypeYesNo, delegate.get());
    queue.startDisplay();
    delegate.reset();  // the screen went away while its alert waited
    EXPECT_TRUE(presenter.answer(1));
    EXPECT_TRUE(presenter.answer(1));
    EXPECT_FALSE(queue.displaying());
}

TEST_F(AlertQueueTest, AnAlertQueuedFromAnAnswerComesAfterTheDismissalInQueueOrder) {
    presenter.setAnswerAtOnce(1);  // a user who taps "Yes" (or "OK" where there is no Yes)
    AlertQueue queue;
    RecordingAlertDelegate delegate;
    // This runs while "Invite?" is still being answered. The repeated "Invite?" is dropped since
    // that text still counts as on screen, the other alert goes behind "Already waiting", and
    // startDisplay() changes nothing because a display is in progress.
    delegate.onClick = [&queue](int) {
        queue.addAlertWithTitle("Title", "Invite?", AlertTypeYesNo, nullptr);  // on screen
        queue.addAlertWithTitle("Title", "Queued from the answer", AlertTypeOK, nullptr);
        queue.startDisplay();
    };
    queue.addAlertWithTitle("Title", "Invite?", AlertTypeYesNo, &delegate);
    queue.addAlertWithTitle("Title", "Already waiting", AlertTypeYesNo, nullptr);
    queue.startDisplay();

    // One click only: had the repeated "Invite?" been accepted, it would have appeared in the list
    // of shown messages below.
    EXPECT_EQ(delegate.clicks, QList<int>({1}));
    EXPECT_EQ(presenter.shownMessages(),
              QStringList({"Invite?", "Already waiting", "Queued from the answer"}));
    // "OK" has index 0, so the last alert waits for a user.
    EXPECT_TRUE(queue.displaying());
    presenter.setAnswerAtOnce(std::nullopt);
    EXPECT_TRUE(presenter.answer(0));
    EXPECT_FALSE(queue.displaying());
    EXPECT_TRUE(queue.queue().isEmpty());
}

TEST_F(AlertQueueTest, TheDisplayStartsOnlyWhenAskedAndOnlyOnce) {
    AlertQueue queue;
    queue.addAlertWithTitle("Title", "One", AlertTypeOK, nullptr);
    queue.addAlertWithTitle("Title", "Two", AlertTypeOK, nullptr);
    EXPECT_TRUE(presenter.shown().isEmpty());
    EXPECT_FALSE(queue.displaying());

    queue.startDisplay();
    queue.startDisplay();
    EXPECT_EQ(presenter.shownMessages(), QStringList({"One"}));
    EXPECT_EQ(queue.currentDisplayedAlert()->text(), "One");

    // A second answer to the same view, or an index that is no button, changes nothing.
    AlertPresentation* first = presenter.top();
    // The alert has one button, so 0 is its only valid index. A refused click leaves it open and
    // answerable. The same view is used once more after its answer, so it must not be destroyed
    // inside the click.
    EXPECT_FALSE(first->clickButtonAtIndex(3));
    EXPECT_TRUE(first->clickButtonAtIndex(0));
    EXPECT_FALSE(first->clickButtonAtIndex(0));
    EXPECT_EQ(presenter.shownMessages(), QStringList({"One", "Two"}));
}

// A question popup bypasses the queue: it appears over the alert on screen, and answer() goes to
// the topmost view. Answering the popup therefore neither dismisses "Queued" nor advances the
// queue.
TEST_F(AlertQueueTest, AQuestionPopupShowsAtOnceOverTheQueueAndAnswersItsDelegate) {
    AlertManager::showWarningAlertWithText("Queued", nullptr);
    RecordingQuestionDelegate delegate;
    AlertViewHandle* popup = AlertManager::showQuestionPopupWithTitle("Rate", "Do you like it?",
                                                                      "Later", "Rate", &delegate);
    ASSERT_EQ(presenter.onScreen().size(), 2);
    EXPECT_EQ(presenter.top(), popup);
    EXPECT_EQ(popup->buttonTitles(), QStringList({"Later", "Rate"}));
    EXPECT_EQ(popup->cancelButtonIndex(), 0);
    EXPECT_EQ(popup->title(), "Rate");

    EXPECT_TRUE(presenter.answer(1));
    EXPECT_EQ(delegate.alertAnswers, QList<int>({1}));
    AlertQueue* queue = AlertQueue::standardAlertQueue();
    EXPECT_TRUE(queue->displaying());
    EXPECT_EQ(queue->currentDisplayedAlert()->text(), "Queued");
    EXPECT_EQ(presenter.onScreen().size(), 1);
}

// Indexes count only the buttons that are present, in the order warning, confirm, cancel. With all
// three, "Delete" is 0, "Keep" 1 and "Cancel" 2; with only a warning, "Cancel" moves up to 1.
// Without a warning button the destructive index is -1.
TEST_F(AlertQueueTest, ActionSheetsNumberTheirButtonsAsTheHandsetDoes) {
    struct Case {
        QString warning;
        QString confirm;
        QStringList buttons;
        int destructive;
        int cancel;
    };
    const Case cases[] = {
        {"Delete", "Keep", {"Delete", "Keep", "Cancel"}, 0, 2},
        {"Yes", "", {"Yes", "Cancel"}, 0, 1},
        {"", "Yes", {"Yes", "Cancel"}, -1, 1},
        {"", "", {"Cancel"}, -1, 0},
    };
    // Only the identity of this object matters: the presenter has to receive the same pointer the
    // caller passed.
    QObject view;
    for (const Case& c : cases) {
        RecordingQuestionDelegate delegate;
        ActionSheetHandle* sheet = AlertManager::showQuestionAlertWithText(
            "Update now?", "Cancel", c.warning, c.confirm, &view, &delegate);
        const HeadlessAlertPresenter::Shown& shown = presenter.shown().last();
        EXPECT_TRUE(shown.actionSheet);
        EXPECT_EQ(shown.title, "Update now?");
        EXPECT_EQ(shown.view, &view);
        EXPECT_EQ(shown.buttonTitles, c.buttons);
        EXPECT_EQ(shown.destructiveButtonIndex, c.destructive);
        EXPECT_EQ(shown.cancelButtonIndex, c.cancel);
        EXPECT_EQ(sheet->dismissalButtonIndex(), c.cancel);
        EXPECT_TRUE(presenter.answer(c.cancel));
        EXPECT_EQ(delegate.sheetAnswers, QList<int>({c.cancel}));
        EXPECT_TRUE(delegate.alertAnswers.isEmpty());
    }
    AlertManager::showQuestionAlertWithText("No view", "Cancel", "", "", nullptr, nullptr);
    EXPECT_EQ(presenter.shown().last().view, nullptr);
    EXPECT_TRUE(presenter.answer(0));  // nobody listens, nothing breaks
}

TEST_F(AlertQueueTest, AnAlertTakenAwayUnansweredDoesNotHoldTheQueue) {
    AlertManager::showWarningAlertWithText("First", nullptr);
    AlertManager::showWarningAlertWithText("Second", nullptr);
    AlertQueue* queue = AlertQueue::standardAlertQueue();
    ASSERT_EQ(presenter.shownMessages(), QStringList({"First"}));

    // The view goes without an answer (its screen went away): the next one shows.
    delete presenter.top();
    EXPECT_EQ(presenter.shownMessages(), QStringList({"First", "Second"}));
    EXPECT_EQ(queue->currentDisplayedAlert()->text(), "Second");

    delete presenter.top();
    EXPECT_FALSE(queue->displaying());
    EXPECT_FALSE(queue->currentDisplayedAlert().has_value());
    AlertManager::showWarningAlertWithText("Third", nullptr);
    EXPECT_EQ(presenter.shownMessages(), QStringList({"First", "Second", "Third"}));
}

TEST_F(AlertQueueTest, ResetEmptiesTheSharedQueueForAFreshStart) {
    AlertManager::showWarningAlertWithText("Left from before", nullptr);
    AlertManager::showWarningAlertWithText("Waiting", nullptr);
    AlertQueue* queue = AlertQueue::standardAlertQueue();
    // A QPointer turns null when its object is destroyed, which is how the test sees that reset()
    // really deleted the view.
    QPointer<AlertPresentation> old = presenter.top();
    ASSERT_NE(old, nullptr);
    queue->reset();
    EXPECT_EQ(old, nullptr) << "taken off the screen";
    EXPECT_FALSE(queue->displaying());
    EXPECT_TRUE(queue->queue().isEmpty());

    // The same text again is a new alert, shown at once.
    AlertManager::showWarningAlertWithText("Left from before", nullptr);
    // "Waiting" is absent from the history: reset() drops the waiting alerts before the removal of
    // the visible one can bring them up.
    EXPECT_EQ(presenter.shownMessages(), QStringList({"Left from before", "Left from before"}));
    EXPECT_TRUE(queue->displaying());
    ASSERT_TRUE(presenter.answer(0));
    EXPECT_FALSE(queue->displaying());
}
