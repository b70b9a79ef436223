#pragma once

#include <QLabel>

#include "platform/DelegateRef.h"
#include "platform/ui/StyledView.h"
#include "screens/blocks/buttons/MirvoBackButtonDelegate.h"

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

    void touchesBegan(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled() override;

private:
    QLabel* m_label = nullptr;
    StyledView* m_overlay = nullptr;
    DelegateRef<MirvoBackButtonDelegate> m_delegate;
};
