#pragma once

#include <QList>

#include "platform/ui/ScrollView.h"

class KeyboardInset;

// The scroll view that ScrollViewManager wraps a screen's view in: a plain tap ends the editing
// of a text field among the content view's direct children; a drag does not, and the tap after
// it does again. While the keyboard band covers part of it, the content scrolls so that the
// field being typed in stays in sight above the band, with as much of what goes with it as fits.
// On a turn the content takes the window's width.
class RotatingScrollView : public ScrollView {
    Q_OBJECT
public:
    explicit RotatingScrollView(QWidget* parent = nullptr);

    // The widgets kept in sight with the field while it is typed in, as far as they fit.
    void keepVisibleWhileTyping(QWidget* field, const QList<QWidget*>& companions);
    // Scrolls for the band as it is now: the covered part becomes room below the content, and
    // the typed-in field with its companions is brought above the band.
    void followKeyboard();

    // The view it was made around (the first subview of its content).
    QWidget* contentView() const;
    bool resignToResponder() const { return m_resignToResponder; }

    void adjustInterface(int orientation);
    // Lays the content out for the orientation: 320 wide upright, 480 on its side.
    void rotateInterface(int orientation);

    void touchesMoved(const QPoint& point) override;
    void touchesEnded(const QPoint& point) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    KeyboardInset* m_keyboard;
    bool m_resignToResponder = true;
    // The orientation the content was last laid out for.
    bool m_landscape = false;
};
