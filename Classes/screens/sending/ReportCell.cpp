/*
 * Lays out one report row and fits the name into the space that the result leaves free. setContact
 * first chooses between result text and icon, then has fitName measure the one on show. Cells are
 * reused, so each call sets the visibility of both and works the name's width out afresh.
 */
#include "screens/sending/ReportCell.h"

#include <QLabel>

#include <algorithm>

#include "platform/ui/ImageView.h"
#include "screens/sending/ReportResult.h"
#include "screens/sending/ReportRow.h"

namespace {
constexpr int kNameWidth = 195;
constexpr int kResultGap = 8;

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
    m_contactNameLbl->setGeometry(15, 0, kNameWidth, 40);
    m_contactNameLbl->setFont(boldFont());
    // Plain text keeps a name that looks like markup from being interpreted.
    m_contactNameLbl->setTextFormat(Qt::PlainText);

    m_contactResult = new QLabel(content);
    m_contactResult->setObjectName("contactResult");
    m_contactResult->setGeometry(220, 0, 75, 40);
    m_contactResult->setFont(boldFont());
    m_contactResult->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_contactResult->setTextFormat(Qt::PlainText);

    m_mirvoIcon = new ImageView(ImageView::imageNamed("mirvo_icon_1.png"), content);
    m_mirvoIcon->setObjectName("mirvoIcon");
    // The icon shares its left edge with the result label, so only one of the two may be visible.
    m_mirvoIcon->setGeometry(220, 0, 40, 40);
    m_mirvoIcon->hide();
}

void ReportCell::setContact(const QString& name, const QString& number, int result) {
    m_fullName = ReportRow::nameWithNumber(name, number);
    if (result == ReportResultAlreadyUser) {
        m_contactResult->hide();
        m_mirvoIcon->show();
    } else {
        m_mirvoIcon->hide();
        m_contactResult->show();
        // Any value other than the two named ones ends up as "Fail", for example 7.
        const bool ok = result == ReportResultOK;
        m_contactResult->setText(ok ? qtTrId("OK") : qtTrId("Fail"));
        m_contactResult->setStyleSheet(ok ? QStringLiteral("color: rgb(0, 153, 0);")
                                          : QStringLiteral("color: rgb(153, 0, 0);"));
    }
    // This has to come last, since it reads the result's text and the icon's visibility.
    fitName(name, number);
}

void ReportCell::fitName(const QString& name, const QString& number) {
    // The name may run up to the result, whose text is right-aligned in its own label.
    const int resultLeft =
        m_mirvoIcon->isHidden()
            ? m_contactResult->geometry().right() + 1 -
                  m_contactResult->fontMetrics().horizontalAdvance(m_contactResult->text())
            : m_mirvoIcon->x();
    const QRect frame = m_contactNameLbl->geometry();
    // With the icon at 220 the name gets 220 - 8 - 15 = 197 pixels. A result text 30 wide starts
    // at 295 - 30 = 265 and leaves 242; one 80 wide would leave 192, so the minimum of 195
    // applies.
    const int width = std::max(kNameWidth, resultLeft - kResultGap - frame.x());
    m_contactNameLbl->setGeometry(frame.x(), frame.y(), width, frame.height());
    const QFontMetrics metrics = m_contactNameLbl->fontMetrics();
    // The number's width is set aside first, so only the name is shortened: of 242 pixels, a
    // suffix of 150 leaves 92. The form must match ReportRow::nameWithNumber, which builds the
    // full text.
    const QString suffix = number.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(number);
    const int nameRoom = width - metrics.horizontalAdvance(suffix);
    m_contactNameLbl->setText(metrics.elidedText(name, Qt::ElideRight, std::max(0, nameRoom)) +
                              suffix);
}

QString ReportCell::shownNameText() const {
    return m_contactNameLbl->text();
}

QString ReportCell::resultText() const {
    // The hidden label may still hold the text of an earlier use of the cell.
    return m_contactResult->isHidden() ? QString() : m_contactResult->text();
}

bool ReportCell::showsIcon() const {
    return !m_mirvoIcon->isHidden();
}
