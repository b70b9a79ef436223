#pragma once

#include "platform/AlertPresentation.h"
#include "platform/AlertViewDelegate.h"
#include "platform/DelegateRef.h"

// An alert view: a title, a message and buttons; the cancel button, when there is one, is
// index 0 and the other buttons follow in the order given.
class AlertViewHandle : public AlertPresentation {
    Q_OBJECT

public:
    AlertViewHandle(const QString& title, const QString& message, AlertViewDelegate* delegate,
                    const QString& cancelButtonTitle, const QStringList& otherButtonTitles);

    AlertViewDelegate* delegate() const { return m_delegate.get(); }
    void show() override;

protected:
    void deliverAnswer(int buttonIndex) override;

private:
    DelegateRef<AlertViewDelegate> m_delegate;
};
