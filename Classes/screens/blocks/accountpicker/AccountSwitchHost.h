#pragma once

#include <QString>

#include "model/Message.h"

class QObject;
class QWidget;

// What the composer's account switch needs of the screen it runs in (the composer, or any
// screen with a text box and the account overlay).
class AccountSwitchHost {
public:
    virtual ~AccountSwitchHost() = default;

    virtual MessagePtr msg() const = 0;
    // The text in the text box, and a text put there by the switch (then laid out again).
    virtual QString messageText() const = 0;
    virtual void setMessageText(const QString& text) = 0;
    // The maximum the counter and the edit check hold the text to; the counter follows.
    virtual void setCurrentMaxLength(int maxLength) = 0;
    virtual void setEdited(bool edited) = 0;
    virtual void removePicture() = 0;
    virtual void autoFirstResponder() = 0;
    virtual void dismissKeyboard() = 0;
    virtual void reloadTable() = 0;
    // The right bar item: "Select" while the picker is up, "Delete" otherwise.
    virtual void setSelectItemShown(bool shown) = 0;
    virtual bool isSending() const = 0;
    virtual bool isLandscape() const = 0;
    // Shows the view in the overlay container with a fade of that many seconds, and takes it
    // away again; a request during a running fade only decides what the fade ends with.
    virtual void showInOverlay(QWidget* view, double seconds) = 0;
    virtual void hideOverlay(double seconds) = 0;
    // Where the too-long question is shown.
    virtual QObject* questionView() = 0;
};
