#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/AlertPresentation.h"
#include "platform/AlertPresenter.h"

// A presenter without a screen: it records what is shown and lets a caller (a test) answer by
// button index, as a user would.
class HeadlessAlertPresenter : public AlertPresenter {
public:
    struct Shown {
        bool actionSheet = false;
        QString title;
        QString message;
        QStringList buttonTitles;
        int cancelButtonIndex = -1;
        int destructiveButtonIndex = -1;
        QPointer<QObject> view;
        QPointer<AlertPresentation> presentation;
    };

    void showAlertView(AlertViewHandle* alertView) override;
    void showActionSheet(ActionSheetHandle* actionSheet) override;

    // Everything shown, oldest first.
    const QList<Shown>& shown() const { return m_shown; }
    QStringList shownMessages() const;
    // What is on screen and not answered yet, oldest first.
    QList<AlertPresentation*> onScreen() const;
    // The newest presentation still on screen, or null.
    AlertPresentation* top() const;
    // Presses a button of the newest presentation on screen; false when nothing is there or
    // the index is not a button.
    bool answer(int buttonIndex);
    // Answers every presentation with this index the moment it is shown (a user who taps at
    // once); nullopt goes back to waiting for answer().
    void setAnswerAtOnce(std::optional<int> buttonIndex) { m_answerAtOnce = buttonIndex; }
    void clear() { m_shown.clear(); }

private:
    void record(AlertPresentation* presentation, QObject* view);

    QList<Shown> m_shown;
    std::optional<int> m_answerAtOnce;
};
