/*
 * Puts the button titles into one index order, hands the sheet to the current presenter and passes
 * the chosen index to the delegate while that still lives.
 */
#include "platform/ActionSheetHandle.h"

#include "platform/AlertPresenter.h"

ActionSheetHandle::ActionSheetHandle(const QString& title, ActionSheetDelegate* delegate,
                                     const QString& cancelButtonTitle,
                                     const QString& destructiveButtonTitle,
                                     const QStringList& otherButtonTitles)
    : AlertPresentation(true, title, QString()), m_delegate(delegate) {
    QStringList titles;
    int destructiveIndex = -1;
    if (!destructiveButtonTitle.isEmpty()) {
        destructiveIndex = 0;
        titles << destructiveButtonTitle;
    }
    titles << otherButtonTitles;
    int cancelIndex = -1;
    if (!cancelButtonTitle.isEmpty()) {
        // The size before appending is the index the cancel title is about to get: with a
        // destructive title and two others it is 3, without the destructive one 2.
        cancelIndex = titles.size();
        titles << cancelButtonTitle;
    }
    setButtons(titles, cancelIndex, destructiveIndex);
}

void ActionSheetHandle::showInView(QObject* view) {
    m_view = view;
    AlertPresenter::current()->showActionSheet(this);
}

void ActionSheetHandle::show() {
    showInView(nullptr);
}

void ActionSheetHandle::deliverAnswer(int buttonIndex) {
    if (ActionSheetDelegate* delegate = m_delegate.get()) {
        delegate->clickedButtonAtIndex(this, buttonIndex);
    }
}
