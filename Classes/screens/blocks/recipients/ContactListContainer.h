#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "platform/DelegateRef.h"
#include "screens/blocks/recipients/BalloonFlowLayout.h"
#include "screens/blocks/recipients/ContactBalloon.h"
#include "screens/blocks/recipients/RecipientFieldOwner.h"

class QLabel;

// Recipients as balloons flowing after a grey "To:" label. One balloon can be selected and
// then removed with removeOrSelectContact(); the removal goes to the owner, which rebuilds.
class ContactListContainer : public QWidget {
    Q_OBJECT
public:
    explicit ContactListContainer(QWidget* parent = nullptr);

    // Starts the layout afresh; runs once before the first addContact.
    void clearList();
    ContactBalloon* addContact(const ContactPtr& contact);
    qreal viewHeight() const;
    void setReduced(bool reduced);
    bool reduced() const { return m_reduced; }
    // Selects that balloon (none for none). Selecting the selected balloon again unselects it,
    // and then nothing is selected.
    void selectBalloon(ContactBalloon* balloon);
    // Removes the selected balloon and reports its contact; nothing without a selection.
    void removeOrSelectContact();
    void setParentCell(RecipientFieldOwner* owner) { m_parentCell = owner; }
    RecipientFieldOwner* parentCell() const { return m_parentCell.get(); }

    const QList<ContactBalloon*>& balloonList() const { return m_balloonList; }
    ContactBalloon* selectedBalloon() const { return m_selectedBalloon; }
    ContactBalloon* reduceBalloon() const { return m_reduceBalloon; }
    QLabel* toLabel() const { return m_toLabel; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void customInit();

    QList<ContactBalloon*> m_balloonList;
    QPointer<ContactBalloon> m_reduceBalloon;
    QPointer<ContactBalloon> m_selectedBalloon;
    QLabel* m_toLabel = nullptr;
    BalloonFlowLayout m_layout;
    bool m_reduced = false;
    DelegateRef<RecipientFieldOwner> m_parentCell;
};
