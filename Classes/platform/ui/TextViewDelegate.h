#pragma once

#include <QString>

#include "platform/ui/TextRange.h"

class TextView;

// Hears of a text view's editing and may refuse a change before it shows.
class TextViewDelegate {
public:
    virtual ~TextViewDelegate() = default;
    virtual bool textViewShouldBeginEditing(TextView* textView) { return true; }
    virtual void textViewDidBeginEditing(TextView* textView) {}
    virtual void textViewDidEndEditing(TextView* textView) {}
    // The range of the current text (UTF-16 units) that `text` would replace.
    virtual bool shouldChangeTextInRange(TextView* textView, const TextRange& range,
                                         const QString& text) {
        return true;
    }
    virtual void textViewDidChange(TextView* textView) {}
};
