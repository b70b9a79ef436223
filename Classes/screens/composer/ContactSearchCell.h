#pragma once

#include "model/MirvoContact.h"
#include "platform/ui/TableViewCell.h"

class QLabel;

// One row of the type-ahead list: the contact's name over its number, black, white while
// highlighted; the first row on its own background.
class ContactSearchCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;
    static constexpr char kReuseIdentifier[] = "ContactSearchCell";

    ContactSearchCell(const MirvoContactPtr& contact, bool isFirst, QWidget* parent = nullptr);

    MirvoContactPtr contact() const { return m_contact; }
    // The row shows another contact (a reused cell).
    void setContact(const MirvoContactPtr& contact, bool isFirst);
    QLabel* nameLbl() const { return m_nameLbl; }
    QLabel* phoneLbl() const { return m_phoneLbl; }
    void setHighlighted(bool highlighted);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MirvoContactPtr m_contact;
    QLabel* m_nameLbl;
    QLabel* m_phoneLbl;
    bool m_isFirst;
    bool m_highlighted = false;
};
