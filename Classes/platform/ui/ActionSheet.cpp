/*
 * Styles and stacks the contents of a bottom sheet on top of what AlertOverlay provides. The base
 * class creates the panel and the buttons, so the constructor only adds an optional title and
 * picks a style for each button. layoutPanel() then works downwards to find the panel's height,
 * and places the panel so that it ends at the bottom of the host or of the anchor.
 */
#include "platform/ui/ActionSheet.h"

#include <QLabel>
#include <QPushButton>

#include "platform/AlertPresentation.h"

namespace {
// The selector is the object name that AlertOverlay gives the panel; it keeps the border and
// gradient off the labels and buttons inside, and a renamed panel would lose its look.
const char kPanelStyle[] =
    "#alertPanel { border-top: 1px solid rgba(255, 255, 255, 120);"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(110, 118, 130, 235),"
    " stop:1 rgba(40, 44, 52, 235)); }";
const char kButtonStyle[] =
    "QPushButton { color: black; font-weight: bold; font-size: 17px;"
    " border: 1px solid rgb(60, 60, 60); border-radius: 9px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 white,"
    " stop:1 rgb(215, 215, 215)); }"
    "QPushButton:pressed { background: rgb(40, 100, 220); color: white; }";
const char kDestructiveStyle[] =
    "QPushButton { color: white; font-weight: bold; font-size: 17px;"
    " border: 1px solid rgb(90, 0, 0); border-radius: 9px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(235, 90, 90),"
    " stop:1 rgb(190, 20, 28)); }"
    "QPushButton:pressed { background: rgb(140, 0, 0); }";
const char kCancelStyle[] =
    "QPushButton { color: white; font-weight: bold; font-size: 17px;"
    " border: 1px solid rgb(20, 20, 20); border-radius: 9px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(110, 110, 110),"
    " stop:1 rgb(50, 50, 50)); }"
    "QPushButton:pressed { background: rgb(30, 30, 30); }";
constexpr int kMargin = 20;
constexpr int kButtonHeight = 44;
constexpr int kGap = 8;
}  // namespace

ActionSheet::ActionSheet(AlertPresentation* presentation, QWidget* host, QWidget* anchor)
    : AlertOverlay(presentation, host), m_anchor(anchor) {
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setStyleSheet(kPanelStyle);
    if (!presentation->title().isEmpty()) {
        m_title = makeLabel(presentation->title(), false, 14);
        m_title->setObjectName("alertTitle");
    }
    for (int index = 0; index < m_buttons.size(); ++index) {
        // The destructive index is tested first, so it wins if both indexes name the same button.
        const char* style = index == presentation->destructiveButtonIndex() ? kDestructiveStyle
                            : index == presentation->cancelButtonIndex()    ? kCancelStyle
                                                                            : kButtonStyle;
        m_buttons.at(index)->setStyleSheet(style);
    }
}

// Example: 320 wide, no title, three buttons with cancel last. The buttons are 280 wide at y 12,
// 64 and 124, the height is 184, and in a host 480 high the panel starts at 296.
void ActionSheet::layoutPanel() {
    const int inner = width() - 2 * kMargin;
    int y = kGap + 4;
    if (m_title != nullptr) {
        const int height = m_title->heightForWidth(inner);
        m_title->setGeometry(kMargin, y, inner, height);
        y += height + kGap;
    }
    // -1 matches no button, so without a presentation no extra gap is added.
    const int cancel = presentation() != nullptr ? presentation()->cancelButtonIndex() : -1;
    for (int index = 0; index < m_buttons.size(); ++index) {
        if (index == cancel) {
            y += kGap;  // the cancel button stands apart
        }
        m_buttons.at(index)->setGeometry(kMargin, y, inner, kButtonHeight);
        y += kButtonHeight + kGap;
    }
    const int height = y + kGap;
    int bottom = this->height();
    // mapTo() needs the parent to be an ancestor of the anchor. An anchor that is gone or lies
    // elsewhere leaves the sheet at the bottom of the host.
    if (m_anchor != nullptr && parentWidget() != nullptr &&
        parentWidget()->isAncestorOf(m_anchor)) {
        // The anchor can only raise the sheet, not push it below the overlay.
        bottom = qMin(bottom, m_anchor->mapTo(parentWidget(), QPoint(0, m_anchor->height())).y());
    }
    // A panel taller than the room above bottom starts at 0 and reaches past it.
    m_panel->setGeometry(0, qMax(0, bottom - height), width(), height);
}
