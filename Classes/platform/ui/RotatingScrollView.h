#pragma once

#include <QHash>
#include <QList>
#include <QPointer>

#include "platform/ui/ScrollView.h"

// The scroll view that ScrollViewManager wraps a screen's view in: a plain tap ends the editing
// of a text field among the content view's direct children; a drag does not, and the tap after
// it does again. While the keyboard band covers part of it, the content scrolls so that the
// field being typed in, and what goes with it, stays in sight above the band.
class RotatingScrollView : public ScrollView {
    Q_OBJECT
public:
    explicit RotatingScrollView(QWidget* parent = nullptr);

    // The widgets (its buttons) kept in sight with the field while it is typed in.
    void keepVisibleWhileTyping(QWidget* field, const QList<QWidget*>& companions);
    // Scrolls for the band as it is now: the covered part becomes room below the content, and
    // the typed-in field with its companions is brought above the band.
    void followKeyboard();

    // The view it was made around (the first subview of its content).
    QWidget* contentView() const;
    bool resignToResponder() const { return m_resignToResponder; }

    void adjustInterface(int orientation);
    void rotateInterface(int orientation);

    void touchesMoved(const QPoint& point) override;
    void touchesEnded(const QPoint& point) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // How many pixels at the bottom the keyboard band covers.
    int coveredHeight() const;

    bool m_resignToResponder = true;
    QHash<QWidget*, QList<QPointer<QWidget>>> m_companions;
};
