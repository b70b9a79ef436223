/*
 * Turns each alert or action sheet into a record by copying its texts and button indexes, and
 * keeps a guarded pointer to the presentation for answering it. What is on screen is worked out
 * from the records at each call, not stored, so a presentation leaves the screen by being answered
 * or deleted while its record stays.
 */
#include "platform/HeadlessAlertPresenter.h"

#include "platform/ActionSheetHandle.h"
#include "platform/AlertViewHandle.h"

void HeadlessAlertPresenter::showAlertView(AlertViewHandle* alertView) {
    record(alertView, nullptr);
}

void HeadlessAlertPresenter::showActionSheet(ActionSheetHandle* actionSheet) {
    record(actionSheet, actionSheet->view());
}

void HeadlessAlertPresenter::record(AlertPresentation* presentation, QObject* view) {
    Shown shown;
    shown.actionSheet = presentation->isActionSheet();
    shown.title = presentation->title();
    shown.message = presentation->message();
    shown.buttonTitles = presentation->buttonTitles();
    shown.cancelButtonIndex = presentation->cancelButtonIndex();
    shown.destructiveButtonIndex = presentation->destructiveButtonIndex();
    shown.view = view;
    shown.presentation = presentation;
    // Recorded before the immediate answer, so code run by the click already finds this
    // presentation in shown(), and whatever it shows next is listed after it.
    m_shown.append(shown);
    if (m_answerAtOnce) {
        presentation->clickButtonAtIndex(*m_answerAtOnce);
    }
}

QStringList HeadlessAlertPresenter::shownMessages() const {
    QStringList messages;
    for (const Shown& shown : m_shown) {
        messages << (shown.actionSheet ? shown.title : shown.message);
    }
    return messages;
}

QList<AlertPresentation*> HeadlessAlertPresenter::onScreen() const {
    QList<AlertPresentation*> visible;
    for (const Shown& shown : m_shown) {
        // The guarded pointer turns null when the presentation is deleted, so it must be tested
        // before answered() is asked.
        if (shown.presentation && !shown.presentation->answered()) {
            visible << shown.presentation.data();
        }
    }
    return visible;
}

AlertPresentation* HeadlessAlertPresenter::top() const {
    const QList<AlertPresentation*> visible = onScreen();
    return visible.isEmpty() ? nullptr : visible.last();
}

bool HeadlessAlertPresenter::answer(int buttonIndex) {
    AlertPresentation* presentation = top();
    return presentation && presentation->clickButtonAtIndex(buttonIndex);
}
