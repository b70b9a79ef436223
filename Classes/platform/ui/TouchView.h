#pragma once

#include <QWidget>

#include "platform/ui/Touch.h"

// A view that gets the handset's touch steps from the mouse: a press begins, a move with the
// button down moves, a release ends (wherever it happens, as a lifted finger), and a touch
// that is taken away (the view hidden, the window left) is cancelled. A quick second press
// has a tap count of 2.
class TouchView : public QWidget {
    Q_OBJECT
public:
    explicit TouchView(QWidget* parent = nullptr);

    bool isTracking() const { return m_tracking; }

    virtual void touchesBegan(const Touch& touch) {}
    virtual void touchesMoved(const Touch& touch) {}
    virtual void touchesEnded(const Touch& touch) {}
    virtual void touchesCancelled() {}

    // Takes the running touch away, as the system does.
    void cancelTouches();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void begin(const QPointF& at, int taps);

    bool m_tracking = false;
    Touch m_touch;
};
