#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/ui/TableViewCell.h"

#include "model/Message.h"
#include "platform/DelegateRef.h"
#include "screens/composer/ComposerTableOwner.h"

class MessageComposerTable;
class QLabel;

// The composer's account row: "SMSType:" and the name of the account the message goes out
// with. A touch opens the account picker, unless a special number holds the row.
class AccountSelectionCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;

    explicit AccountSelectionCell(const QString& reuseIdentifier = QString("Cell"),
                                  QWidget* parent = nullptr);

    void setMsg(const MessagePtr& message) { m_msg = message; }
    MessagePtr msg() const { return m_msg; }
    void setParentResponder(ComposerTableOwner* responder) { m_parentResponder = responder; }
    void setParentTable(MessageComposerTable* table);
    QLabel* cellLbl() const { return m_cellLbl; }
    QLabel* accountNameLbl() const { return m_accountNameLbl; }
    void toPortrait() { update(); }
    void toLandscape() { update(); }
    // A special number of service 1 forces the receiving account; any status but 0 locks the
    // row.
    void updateSpecialNumberStatus(int status);
    int specialNumberStatus() const { return m_specialNumberStatus; }
    void requestFocus();
    void lostFocus() {}
    void layoutSubviews() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    MessagePtr m_msg;
    DelegateRef<ComposerTableOwner> m_parentResponder;
    MessageComposerTable* m_parentTable = nullptr;
    QPointer<QObject> m_parentTableGuard;
    QLabel* m_cellLbl;
    QLabel* m_accountNameLbl;
    int m_specialNumberStatus = 0;
};
