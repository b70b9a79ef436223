#pragma once

#include <QPointer>

#include "platform/ActionSheetDelegate.h"
#include "platform/AlertPresentation.h"
#include "platform/DelegateRef.h"

// An action sheet: a title and buttons. The destructive button, when there is one, is index 0,
// the other buttons follow in the order given and the cancel button comes last. It is shown
// in a view (a widget, passed as a QObject so the core can name it); none means the window's.
class ActionSheetHandle : public AlertPresentation {
    Q_OBJECT

public:
    ActionSheetHandle(const QString& title, ActionSheetDelegate* delegate,
                      const QString& cancelButtonTitle, const QString& destructiveButtonTitle,
                      const QStringList& otherButtonTitles);

    ActionSheetDelegate* delegate() const { return m_delegate.get(); }
    QObject* view() const { return m_view; }
    void showInView(QObject* view);
    void show() override;

protected:
    void deliverAnswer(int buttonIndex) override;

private:
    DelegateRef<ActionSheetDelegate> m_delegate;
    QPointer<QObject> m_view;
};
