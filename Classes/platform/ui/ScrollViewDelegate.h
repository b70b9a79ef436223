#pragma once

class ScrollView;

// Hears of a scroll view's movements.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* scrollView) {}
};
