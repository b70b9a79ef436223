#pragma once

#include <QPointer>
#include <QWidget>

#include "model/MirvoContact.h"

class ContactCell;
class QLabel;

// One row of the type-ahead list: the contact's name over its number. A touch that ends on it
// adds the contact.
class ContactSearchCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;

    ContactSearchCell(const MirvoContactPtr& contact, bool isFirst, QWidget* parent = nullptr);

    void setParentController(ContactCell* controller) { m_parentController = controller; }
    MirvoContactPtr contact() const { return m_contact; }
    QLabel* nameLbl() const { return m_nameLbl; }
    QLabel* phoneLbl() const { return m_phoneLbl; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHighlighted(bool highlighted);

    MirvoContactPtr m_contact;
    QLabel* m_nameLbl;
    QLabel* m_phoneLbl;
    bool m_isFirst;
    bool m_highlighted = false;
    QPointer<ContactCell> m_parentController;
};
