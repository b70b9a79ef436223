#pragma once

class QWidget;

// The look-up of the view that holds the keyboard focus. The name keeps the spelling every
// caller uses.
class FirstResponder {
public:
    // The view itself when it has the focus; else the first answer of its child views in order,
    // depth first; else null.
    static QWidget* findFirstResonder(QWidget* view);
    // Whether the view holds its window's focus.
    static bool isFirstResponder(const QWidget* view);
};
