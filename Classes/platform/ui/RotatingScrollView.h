#pragma once

#include "platform/ui/ScrollView.h"

// The scroll view that ScrollViewManager wraps a screen's view in: a plain tap ends the editing
// of a text field among the content view's direct children; a drag does not, and the tap after
// it does again.
class RotatingScrollView : public ScrollView {
    Q_OBJECT
public:
    explicit RotatingScrollView(QWidget* parent = nullptr);

    // The view it was made around (the first subview of its content).
    QWidget* contentView() const;
    bool resignToResponder() const { return m_resignToResponder; }

    void adjustInterface(int orientation);
    void rotateInterface(int orientation);

    void touchesMoved(const QPoint& point) override;
    void touchesEnded(const QPoint& point) override;

private:
    bool m_resignToResponder = true;
};
