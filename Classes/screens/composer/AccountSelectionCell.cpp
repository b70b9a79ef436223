/*
 * Shows the account a message goes out with and turns a press on the row into a request for the
 * account picker. That request and the forced change of account go to the parent responder, focus
 * requests to the parent table; when the receiver is missing, the call does nothing. The stored
 * special number status decides whether a press has an effect.
 */
#include "screens/composer/AccountSelectionCell.h"

#include <QLabel>
#include <QMouseEvent>

#include "managers/MirvoInManager.h"
#include "platform/ui/MirvoFonts.h"
#include "screens/composer/MessageComposerTable.h"

namespace {
QLabel* cellLabel(const QColor& color, const QRect& frame, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Plain text keeps an account name with markup characters from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    QFont font(MirvoFonts::helveticaFamily());
    font.setPixelSize(15);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setGeometry(frame);
    return label;
}
}  // namespace

AccountSelectionCell::AccountSelectionCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(StyleDefault, reuseIdentifier, parent) {
    setAccessoryType(AccessoryDisclosureIndicator);
    setSelectionStyle(SelectionStyleNone);
    m_cellLbl = cellLabel(Qt::gray, QRect(10, 13, 75, 30), contentView());
    m_cellLbl->setText(qtTrId("SMSType:"));
    m_accountNameLbl = cellLabel(Qt::black, QRect(90, 13, 210, 30), contentView());
    resize(320, kHeight);
}

// Only status 1 switches the account; another nonzero status just blocks presses. Going back to 0
// unlocks the row but does not bring the earlier account back here.
void AccountSelectionCell::updateSpecialNumberStatus(int status) {
    m_specialNumberStatus = status;
    if (status == 1) {
        if (ComposerTableOwner* composer = m_parentResponder.get()) {
            composer->forceUpdateAccount(MirvoInManager::mirvoInAccount());
        }
    }
}

void AccountSelectionCell::setParentTable(MessageComposerTable* table) {
    m_parentTable = table;
    // The guard turns null when the table is destroyed, which the raw pointer cannot do;
    // requestFocus checks both.
    m_parentTableGuard = table;
}

void AccountSelectionCell::requestFocus() {
    if (m_parentTableGuard && m_parentTable) {
        m_parentTable->requestFocus(this);
    }
}

void AccountSelectionCell::mousePressEvent(QMouseEvent* event) {
    // Accepted even when the row is locked, so the press does not travel on to the parent widget.
    event->accept();
    if (m_specialNumberStatus != 0) {
        return;
    }
    if (ComposerTableOwner* composer = m_parentResponder.get()) {
        composer->showAccounts();
    }
}

void AccountSelectionCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    // White on every layout.
    contentView()->setAutoFillBackground(true);
    QPalette palette = contentView()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    contentView()->setPalette(palette);
}
