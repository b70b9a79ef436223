#include "screens/sending/ReportCell.h"

#include <QLabel>

#include "platform/ui/ImageView.h"
#include "screens/sending/ReportResult.h"

namespace {
QFont boldFont() {
    QFont font;
    font.setBold(true);
    font.setPixelSize(18);
    return font;
}
}  // namespace

ReportCell::ReportCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(TableViewCell::StyleDefault, reuseIdentifier, parent) {
    // A report row is never shown selected.
    setSelectionStyle(TableViewCell::SelectionStyleNone);
    QWidget* content = contentView();
    m_contactNameLbl = new QLabel(content);
    m_contactNameLbl->setObjectName("contactNameLbl");
    m_contactNameLbl->setGeometry(15, 0, 195, 40);
    m_contactNameLbl->setFont(boldFont());
    m_contactNameLbl->setTextFormat(Qt::PlainText);

    m_contactResult = new QLabel(content);
    m_contactResult->setObjectName("contactResult");
    m_contactResult->setGeometry(220, 0, 75, 40);
    m_contactResult->setFont(boldFont());
    m_contactResult->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_contactResult->setTextFormat(Qt::PlainText);

    m_mirvoIcon = new ImageView(ImageView::imageNamed("mirvo_icon_1.png"), content);
    m_mirvoIcon->setObjectName("mirvoIcon");
    m_mirvoIcon->setGeometry(220, 0, 40, 40);
    m_mirvoIcon->hide();
}

void ReportCell::setContact(const QString& name, int result) {
    m_contactNameLbl->setText(name);
    if (result == ReportResultAlreadyUser) {
        m_contactResult->hide();
        m_mirvoIcon->show();
        return;
    }
    m_mirvoIcon->hide();
    m_contactResult->show();
    const bool ok = result == ReportResultOK;
    m_contactResult->setText(ok ? qtTrId("OK") : qtTrId("Fail"));
    m_contactResult->setStyleSheet(ok ? QStringLiteral("color: rgb(0, 153, 0);")
                                      : QStringLiteral("color: rgb(153, 0, 0);"));
}

QString ReportCell::nameText() const {
    return m_contactNameLbl->text();
}

QString ReportCell::resultText() const {
    return m_contactResult->isHidden() ? QString() : m_contactResult->text();
}

bool ReportCell::showsIcon() const {
    return !m_mirvoIcon->isHidden();
}
