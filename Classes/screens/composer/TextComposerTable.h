#pragma once

class TextComposerCell;

// What the earlier text-entry row asks of the table it sits in. Every call has an empty
// default, so a table answers only what it uses.
class TextComposerTable {
public:
    virtual ~TextComposerTable() = default;
    // Scrolls the rectangle (0, y, 320, 20) into view.
    virtual void scrollTo(qreal y) {}
    virtual void updateCounterValue(int charactersLeft) {}
    // A long press began (true) or the touch ended (false).
    virtual void setIgnoreTouches(bool ignore) {}
    virtual void requestFocus(TextComposerCell* cell) {}
    // Touches that the text view passes on.
    virtual void textTouchMoved() {}
    virtual void textTouchEnded() {}
};
