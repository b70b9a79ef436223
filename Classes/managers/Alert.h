#pragma once

#include <QString>

#include "managers/AlertDelegate.h"
#include "managers/AlertType.h"
#include "platform/DelegateRef.h"

// One warning or confirmation waiting in the alert queue. Its text is its identity: two alerts
// with the same text are the same alert, whatever their titles, types or delegates. A null
// text counts as the empty text.
class Alert {
public:
    Alert(const QString& title, const QString& text, AlertType type, AlertDelegate* delegate);

    const QString& title() const { return m_title; }
    const QString& text() const { return m_text; }
    AlertType type() const { return m_type; }
    // Null when none was given or the object behind it is gone.
    AlertDelegate* delegate() const { return m_delegate.get(); }

    bool isEqual(const Alert& other) const { return m_text == other.m_text; }
    bool operator==(const Alert& other) const { return isEqual(other); }

private:
    QString m_title;
    QString m_text;
    AlertType m_type;
    DelegateRef<AlertDelegate> m_delegate;
};
