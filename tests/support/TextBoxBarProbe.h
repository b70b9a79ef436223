#pragma once

#include <QPoint>
#include <QWidget>

#include "platform/ui/StyledView.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/textbox/TextBoxBar.h"

namespace TestSupport {
// How far the text box ends before Send, and the text view before the bar's end.
struct TextBoxBarGaps {
    int boxToSend = 0;
    int textViewToBarEnd = 0;
};

inline TextBoxBarGaps textBoxBarGaps(const TextBoxBar* bar) {
    QWidget* window = bar->bar()->window();
    const QWidget* box = bar->textBox()->box();
    const QWidget* view = bar->textView();
    const int send = bar->sendButton()->mapTo(window, QPoint(0, 0)).x();
    return {send - box->mapTo(window, QPoint(box->width(), 0)).x(),
            bar->bar()->mapTo(window, QPoint(bar->bar()->width(), 0)).x() -
                view->mapTo(window, QPoint(view->width(), 0)).x()};
}
}  // namespace TestSupport
