#pragma once

#include <QLabel>

#include "platform/DelegateRef.h"
#include "platform/ui/StyledView.h"
#include "screens/messaging/MirvoBackButtonDelegate.h"

// An arrow-shaped back button drawn by the styled-view kit, with a centred caption and a
// darker overlay while pressed; its delegate hears of the release.
class MirvoBackButton : public StyledView {
    Q_OBJECT
public:
    explicit MirvoBackButton(const QRect& frame, QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }
    void setLabel(QLabel* label);
    MirvoBackButtonDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(MirvoBackButtonDelegate* delegate) { m_delegate = delegate; }
    StyledView* overlay() const { return m_overlay; }

    // Touches, from the mouse: a press begins, a release (wherever it is) ends.
    void touchesBegan();
    void touchesEnded();
    void touchesCancelled();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* m_label = nullptr;
    StyledView* m_overlay = nullptr;
    DelegateRef<MirvoBackButtonDelegate> m_delegate;
    bool m_pressed = false;
};
