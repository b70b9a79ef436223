#pragma once

#include <QLabel>
#include <QPushButton>

#include "platform/DelegateRef.h"
#include "platform/ui/TouchView.h"

// What the account strip asks of its screen.
class ConversationAccountOwner {
public:
    virtual ~ConversationAccountOwner() = default;
    virtual void showAccountPicker() = 0;
};

// The strip at the top of the conversation that names the sending account; a touch on it opens
// the account picker unless the strip is disabled (a special number's account is fixed).
class ConversationAccountView : public TouchView {
    Q_OBJECT
public:
    static constexpr int kHeight = 30;

    explicit ConversationAccountView(QWidget* parent = nullptr);

    void setAccount(const QString& name);
    QString account() const { return m_accountLbl->text(); }
    void disable();
    bool disabled() const { return m_disabled; }
    void buttonTouched();

    void setParentController(ConversationAccountOwner* owner) { m_parentController = owner; }
    ConversationAccountOwner* parentController() const { return m_parentController.get(); }

    QPushButton* selectAccountBtn() const { return m_selectAccountBtn; }

    // A touch the platform takes away opens the picker as an ended one does.
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* m_selectAccountBtn = nullptr;
    QLabel* m_accountLbl = nullptr;
    bool m_disabled = false;
    DelegateRef<ConversationAccountOwner> m_parentController;
};
