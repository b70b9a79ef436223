#pragma once

#include <QTimer>

#include "platform/DelegateRef.h"
#include "platform/ui/TextView.h"
#include "screens/composer/TextComposerTable.h"

// The earlier text-entry row's text view: reports a long press (0.3 s) and the end of a touch
// to its table, and refuses the keyboard once after the user scrolled it.
class MirvoTextView : public TextView {
    Q_OBJECT
public:
    static constexpr int kLongTouchMs = 300;

    explicit MirvoTextView(QWidget* parent = nullptr);

    void setParentResponder(TextComposerTable* table) { m_parentResponder = table; }
    TextComposerTable* parentResponder() const { return m_parentResponder.get(); }
    bool isScrolling() const { return m_isScrolling; }
    int longTouch() const { return m_longTouch; }
    bool touchTimerRunning() const { return m_touchTimer.isActive(); }
    // Takes the keyboard unless the user was scrolling (which it forgets).
    bool takeKeyboard();

    // The touch calls, also reached through the mouse.
    void touchesBegan();
    void touchesMoved();
    void touchesEnded();
    void touchesCancelled();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void longPress();

    DelegateRef<TextComposerTable> m_parentResponder;
    bool m_isScrolling = false;
    int m_longTouch = 0;
    QTimer m_touchTimer;
};
