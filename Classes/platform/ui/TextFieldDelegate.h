#pragma once

#include <QString>

#include "platform/ui/TextRange.h"

class TextField;

// Hears of a text field's editing and may refuse a change before it shows.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(TextField* field) { return true; }
    virtual void textFieldDidBeginEditing(TextField* field) {}
    virtual void textFieldDidEndEditing(TextField* field) {}
    // The range of the current text (UTF-16 units) that `replacement` would replace.
    virtual bool shouldChangeCharactersInRange(TextField* field, const TextRange& range,
                                               const QString& replacement) {
        return true;
    }
    // The return key; true lets the field act on it (nothing more happens here).
    virtual bool textFieldShouldReturn(TextField* field) { return true; }
};
