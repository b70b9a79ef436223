/*
 * Keeps one balloon widget per added contact, each put at the layout's next free place, and from
 * two contacts on also a summary balloon that replaces them when collapsed. clearList() comes
 * before the additions, since it resets the placing and shows the label. The selection lives both
 * here and in the balloons, and selectBalloon() brings the two into step. Removals and taps on the
 * collapsed container go to the owner, if there is one.
 */
#include "screens/blocks/recipients/ContactListContainer.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>

#include "screens/blocks/recipients/ContactBalloon.h"

ContactListContainer::ContactListContainer(QWidget* parent) : QWidget(parent) {
    customInit();
}

void ContactListContainer::customInit() {
    m_toLabel = new QLabel(this);
    m_toLabel->setTextFormat(Qt::PlainText);
    m_toLabel->setText(qtTrId("To:"));
    m_toLabel->setFont(ContactBalloon::balloonFont());
    QPalette palette = m_toLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::gray);
    m_toLabel->setPalette(palette);
    m_toLabel->hide();
}

void ContactListContainer::clearList() {
    qDeleteAll(m_balloonList);
    // The list holds plain pointers, so it has to be emptied along with the deletion; the QPointer
    // members become null by themselves.
    m_balloonList.clear();
    delete m_reduceBalloon;
    m_selectedBalloon = nullptr;

    const QSizeF toSize = QFontMetricsF(m_toLabel->font()).size(0, m_toLabel->text());
    m_layout.clear(toSize.width());

    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    m_toLabel->setGeometry(10, 10, int(std::ceil(toSize.width())), int(std::ceil(toSize.height())));
    m_toLabel->show();
}

ContactBalloon* ContactListContainer::addContact(const ContactPtr& contact) {
    selectBalloon(nullptr);
    auto* balloon = new ContactBalloon(contact, this);
    const QRectF frame = m_layout.place(balloon->viewSize());
    balloon->setGeometry(frame.toRect());
    // While collapsed, a balloon is shown only if it is the first, because the summary balloon
    // does not exist until there are two.
    balloon->setVisible(!m_reduced || m_balloonList.isEmpty());
    m_balloonList.append(balloon);

    if (m_balloonList.size() >= 2) {
        // The summary's count changes with each addition, so it is built anew: the third contact
        // makes it the first one's name and "2".
        delete m_reduceBalloon;
        const ContactPtr first = m_balloonList.first()->contact();
        const QString text = qtTrId("MoreRecipients")
                                 .arg(first ? first->displayString() : QString(""),
                                      QString::number(m_balloonList.size() - 1));
        m_reduceBalloon = ContactBalloon::reducedBalloonWithText(text, this);
        m_reduceBalloon->setGeometry(QRect(QPoint(30, 5), m_reduceBalloon->viewSize()));
        m_reduceBalloon->setVisible(m_reduced);
    }
    return balloon;
}

qreal ContactListContainer::viewHeight() const {
    return m_layout.viewHeight(m_reduced);
}

void ContactListContainer::setReduced(bool reduced) {
    // Fewer than two contacts have no summary to collapse into, so the balloons stay as they are.
    // The flag is still kept, as viewHeight() and later additions read it.
    if (m_balloonList.size() < 2) {
        if (m_reduceBalloon) {
            m_reduceBalloon->hide();
        }
        m_reduced = reduced;
        return;
    }
    for (ContactBalloon* balloon : m_balloonList) {
        balloon->setVisible(!reduced);
    }
    if (m_reduceBalloon) {
        m_reduceBalloon->setVisible(reduced);
    }
    m_reduced = reduced;
}

void ContactListContainer::selectBalloon(ContactBalloon* balloon) {
    m_selectedBalloon = balloon;
    for (ContactBalloon* each : m_balloonList) {
        // The balloon may answer true by unselecting itself, so its state is read back below
        // instead of being assumed. The summary balloon is not in this list and stays unselected,
        // so tapping it just clears the selection.
        each->setSelected(each == balloon);
    }
    if (!balloon) {
        return;
    }
    if (balloon->selected()) {
        if (RecipientFieldOwner* owner = parentCell()) {
            owner->useHiddenTf();
        }
    } else {
        // Tapped again and unselected: a backspace must not remove what the user let go.
        m_selectedBalloon = nullptr;
    }
}

void ContactListContainer::removeOrSelectContact() {
    ContactBalloon* balloon = m_selectedBalloon;
    if (!balloon || !m_balloonList.contains(balloon)) {
        return;
    }
    // The balloon leaves the list and the selection before the owner is told, so an owner that
    // rebuilds at once through clearList() does not meet it again. The other balloons do not close
    // the gap here.
    m_balloonList.removeOne(balloon);
    const ContactPtr contact = balloon->contact();
    m_selectedBalloon = nullptr;
    balloon->hide();
    balloon->deleteLater();
    if (RecipientFieldOwner* owner = parentCell()) {
        owner->removeContact(contact);
    }
}

void ContactListContainer::mouseReleaseEvent(QMouseEvent* event) {
    if (m_reduced) {
        if (RecipientFieldOwner* owner = parentCell()) {
            owner->enlargeCell();
        }
        // enlargeCell() runs the owner's code, so the owner is looked up again before the second
        // call.
        if (RecipientFieldOwner* owner = parentCell()) {
            owner->requestFocus();
        }
    }
    event->accept();
}
