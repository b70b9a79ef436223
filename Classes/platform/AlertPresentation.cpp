/*
 * Guards the single answer of a presentation: the first valid click emits the signal, then calls
 * the subclass's deliverAnswer(), then schedules deletion.
 */
#include "platform/AlertPresentation.h"

AlertPresentation::AlertPresentation(bool actionSheet, const QString& title, const QString& message)
    : m_actionSheet(actionSheet), m_title(title), m_message(message) {}

void AlertPresentation::setButtons(const QStringList& titles, int cancelIndex,
                                   int destructiveIndex) {
    m_buttonTitles = titles;
    m_cancelButtonIndex = cancelIndex;
    m_destructiveButtonIndex = destructiveIndex;
}

bool AlertPresentation::clickButtonAtIndex(int buttonIndex) {
    if (m_answered || buttonIndex < 0 || buttonIndex >= m_buttonTitles.size()) {
        return false;
    }
    // Set before the signal and the delegate run, so that a second click made from inside either
    // is refused.
    m_answered = true;
    emit answeredWithButtonIndex(buttonIndex);
    deliverAnswer(buttonIndex);
    deleteLater();
    return true;
}

int AlertPresentation::dismissalButtonIndex() const {
    return m_cancelButtonIndex >= 0 ? m_cancelButtonIndex : 0;
}
