#pragma once

#include <QWidget>

#include "platform/DelegateRef.h"
#include "screens/blocks/accountpicker/AccountOverlayOwner.h"

// The full-screen container the account picker (or the sending overlay) is shown in. A touch
// that ends on the container itself, not on what it holds, closes the picker.
class AccountOverlay : public QWidget {
    Q_OBJECT
public:
    explicit AccountOverlay(QWidget* parent = nullptr);

    void setParentController(AccountOverlayOwner* owner) { m_parentController = owner; }
    AccountOverlayOwner* parentController() const { return m_parentController.get(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DelegateRef<AccountOverlayOwner> m_parentController;
};
