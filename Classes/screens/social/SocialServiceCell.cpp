/*
 * Builds one table row in one of three layouts and fills it from a network. The kind given at
 * construction decides which child views exist, and later methods test those pointers rather than
 * the kind. A caller fills the row with setService, and a results row with setResult as well;
 * layoutSubviews then fits the views to the real row width.
 */
#include "screens/social/SocialServiceCell.h"

#include <algorithm>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/ViewTag.h"

namespace {
// The row width that the constructor's fixed x positions are laid out for; layoutSubviews shifts
// them by whatever the row has beyond it.
constexpr int kPortraitWidth = 320;

QFont boldFont(int size) {
    QFont font;
    font.setBold(true);
    font.setPixelSize(size);
    return font;
}
}  // namespace

SocialServiceCell::SocialServiceCell(Kind kind, QWidget* parent)
    : TableViewCell(StyleDefault, "Cell", parent), m_kind(kind) {
    QWidget* content = contentView();
    if (kind != ResultRow) {
        m_icon = new ImageView(content);
        m_icon->setGeometry(10, 12, 24, 24);
        ViewTag::set(m_icon, kIconTag);
    }
    m_name = new Label(content);
    m_name->setTag(kNameTag);
    m_name->setFont(boldFont(18));
    // Without an icon the name starts at 15 instead of 40, and a list row, with no view of ours to
    // its right, can give it 240 instead of 175.
    m_name->setGeometry(kind == ResultRow ? 15 : 40, 5, kind == ListRow ? 240 : 175, 40);
    if (kind == ListRow) {
        setAccessoryType(AccessoryDisclosureIndicator);
    } else if (kind == ActivationRow) {
        m_switch = new Switch(content);
        m_switch->setTag(kExtraTag);
        m_switch->setGeometry(220, 11, m_switch->sizeHint().width(), m_switch->sizeHint().height());
        setSelectionStyle(SelectionStyleNone);
    } else {
        m_result = new Label(content);
        m_result->setTag(kExtraTag);
        m_result->setFont(boldFont(18));
        m_result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_result->setGeometry(270, 10, 40, 30);
        setSelectionStyle(SelectionStyleNone);
    }
}

QString SocialServiceCell::iconName(int socialId) {
    return QString("s%1.png").arg(socialId);
}

void SocialServiceCell::setService(const SocialService& service) {
    if (m_icon != nullptr) {
        m_icon->setImage(ImageView::imageNamed(iconName(service.sId())));
    }
    m_name->setText(service.name());
    if (m_switch != nullptr) {
        m_switch->setOn(service.active() == 1, true);
    }
}

// Needs a ResultRow: the other kinds have no result label, and the pointer is not tested here.
void SocialServiceCell::setResult(bool ok) {
    m_result->setText(qtTrId(ok ? "OK" : "KO"));
    m_result->setStyleSheet(ok ? "color: rgb(0, 150, 0);" : "color: rgb(200, 0, 0);");
}

void SocialServiceCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    // The switch and the result keep their distance from the right edge as the row widens.
    const int width = contentView()->width();
    if (m_switch != nullptr) {
        // On a row 480 wide the switch goes to 480 - 320 + 220 = 380 and the name becomes 335
        // wide; starting at 40 it ends at 375, 5 short of the switch.
        m_switch->move(width - kPortraitWidth + 220, m_switch->y());
        m_name->resize(std::max(0, m_switch->x() - 45), m_name->height());
    }
    if (m_result != nullptr) {
        m_result->move(width - kPortraitWidth + 270, m_result->y());
        // The name starts at 15 here, so taking off 20 leaves the same gap of 5.
        m_name->resize(std::max(0, m_result->x() - 20), m_name->height());
    }
}
