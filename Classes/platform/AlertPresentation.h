#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// One alert view or action sheet as the handset shows it: a title, a message and buttons in
// the handset's index order. A presenter puts it on screen; the user's answer comes back later
// through clickButtonAtIndex(), never while showing blocks anything. Only the first answer
// counts; the presentation deletes itself once its answer has been delivered.
class AlertPresentation : public QObject {
    Q_OBJECT

public:
    const QString& title() const { return m_title; }
    const QString& message() const { return m_message; }
    // Every button title, by index.
    const QStringList& buttonTitles() const { return m_buttonTitles; }
    int numberOfButtons() const { return m_buttonTitles.size(); }
    // -1 when there is none.
    int cancelButtonIndex() const { return m_cancelButtonIndex; }
    int destructiveButtonIndex() const { return m_destructiveButtonIndex; }
    bool isActionSheet() const { return m_actionSheet; }
    bool answered() const { return m_answered; }

    // Puts it on screen through the current presenter.
    virtual void show() = 0;

    // The user pressed a button. False (and nothing happens) for an index that is not a
    // button or when it was answered already.
    bool clickButtonAtIndex(int buttonIndex);
    // What a dismissal without a button means: the cancel button, else the first.
    int dismissalButtonIndex() const;

signals:
    // Sent once, before the delegate hears of it; presenters close their view on it.
    void answeredWithButtonIndex(int buttonIndex);

protected:
    AlertPresentation(bool actionSheet, const QString& title, const QString& message);
    void setButtons(const QStringList& titles, int cancelIndex, int destructiveIndex);
    virtual void deliverAnswer(int buttonIndex) = 0;

private:
    bool m_actionSheet;
    QString m_title;
    QString m_message;
    QStringList m_buttonTitles;
    int m_cancelButtonIndex = -1;
    int m_destructiveButtonIndex = -1;
    bool m_answered = false;
};
