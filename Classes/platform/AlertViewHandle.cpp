/*
 * Builds the button list with the cancel title first, shows the view through the current presenter
 * and forwards the answer to the delegate while that still lives.
 */
#include "platform/AlertViewHandle.h"

#include "platform/AlertPresenter.h"

AlertViewHandle::AlertViewHandle(const QString& title, const QString& message,
                                 AlertViewDelegate* delegate, const QString& cancelButtonTitle,
                                 const QStringList& otherButtonTitles)
    : AlertPresentation(false, title, message), m_delegate(delegate) {
    QStringList titles;
    int cancelIndex = -1;
    // Without a cancel title the cancel index stays -1 and the other buttons start at 0.
    if (!cancelButtonTitle.isEmpty()) {
        cancelIndex = 0;
        titles << cancelButtonTitle;
    }
    titles << otherButtonTitles;
    setButtons(titles, cancelIndex, -1);
}

void AlertViewHandle::show() {
    AlertPresenter::current()->showAlertView(this);
}

void AlertViewHandle::deliverAnswer(int buttonIndex) {
    if (AlertViewDelegate* delegate = m_delegate.get()) {
        delegate->clickedButtonAtIndex(this, buttonIndex);
    }
}
