/*
 * Builds the box of an alert from the presentation's texts and places its contents whenever
 * layoutPanel() is called. The constructor relies on the base having made the panel and the
 * buttons, and adds styles and labels to them. Layout runs from top to bottom with one running y,
 * and the final y gives the panel's height, so the box grows with its text and its buttons.
 */
#include "platform/ui/AlertView.h"

#include <QLabel>
#include <QPushButton>

#include "platform/AlertPresentation.h"

namespace {
const char kPanelStyle[] =
    "#alertPanel { border: 2px solid rgba(255, 255, 255, 230); border-radius: 10px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(80, 110, 170, 245),"
    " stop:1 rgba(20, 40, 100, 245)); }";
const char kButtonStyle[] =
    "QPushButton { color: white; font-weight: bold; font-size: 15px;"
    " border: 1px solid rgba(20, 30, 60, 200); border-radius: 6px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(160, 175, 205, 230),"
    " stop:1 rgba(70, 90, 140, 230)); }"
    "QPushButton:pressed { background: rgba(30, 50, 110, 255); }";
const char kCancelStyle[] =
    "QPushButton { color: white; font-weight: bold; font-size: 15px;"
    " border: 1px solid rgba(20, 30, 60, 200); border-radius: 6px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(120, 135, 165, 230),"
    " stop:1 rgba(45, 60, 100, 230)); }"
    "QPushButton:pressed { background: rgba(30, 50, 110, 255); }";
constexpr int kMargin = 12;
constexpr int kButtonHeight = 43;
constexpr int kGap = 8;
}  // namespace

AlertView::AlertView(AlertPresentation* presentation, QWidget* host)
    : AlertOverlay(presentation, host) {
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setStyleSheet(kPanelStyle);
    // An empty text gets no label at all; the pointer stays null and layoutPanel() leaves out both
    // the label and its gap.
    if (!presentation->title().isEmpty()) {
        m_title = makeLabel(presentation->title(), true, 17);
        m_title->setObjectName("alertTitle");
    }
    if (!presentation->message().isEmpty()) {
        m_message = makeLabel(presentation->message(), false, 15);
        m_message->setObjectName("alertMessage");
    }
    for (int index = 0; index < m_buttons.size(); ++index) {
        m_buttons.at(index)->setStyleSheet(
            index == presentation->cancelButtonIndex() ? kCancelStyle : kButtonStyle);
    }
}

void AlertView::layoutPanel() {
    // With a width of 284 and margins of 12, 260 pixels are left for the contents.
    const int inner = kWidth - 2 * kMargin;
    int y = kMargin + 4;
    for (QLabel* label : {m_title, m_message}) {
        if (label != nullptr) {
            // The labels' height depends on how the text wraps at this width, so it is asked for
            // anew at each layout.
            const int height = label->heightForWidth(inner);
            label->setGeometry(kMargin, y, inner, height);
            y += height + kGap;
        }
    }
    y += 4;
    const int count = m_buttons.size();
    if (count == 2) {
        // The two buttons share what the gap leaves: (260 - 8) / 2 = 126 each, at x 12 and 146, so
        // the second ends at 272, one margin from the edge.
        const int width = (inner - kGap) / 2;
        m_buttons.at(0)->setGeometry(kMargin, y, width, kButtonHeight);
        m_buttons.at(1)->setGeometry(kMargin + width + kGap, y, width, kButtonHeight);
        y += kButtonHeight + kGap;
    } else {
        // Stacked: the cancel button goes to the bottom, the others keep their order.
        const int cancel = presentation() != nullptr ? presentation()->cancelButtonIndex() : -1;
        // With three buttons and cancel index 0 the order becomes 1, 2, 0. A cancel index of -1
        // leaves the order as it is.
        QList<QPushButton*> order;
        for (int index = 0; index < count; ++index) {
            if (index != cancel) {
                order << m_buttons.at(index);
            }
        }
        if (cancel >= 0 && cancel < count) {
            order << m_buttons.at(cancel);
        }
        for (QPushButton* button : order) {
            button->setGeometry(kMargin, y, inner, kButtonHeight);
            y += kButtonHeight + kGap;
        }
    }
    // The gap after the last button is taken back, which leaves 16 pixels below it, as much as
    // above the first label.
    const int height = y + kMargin - kGap + 4;
    // Centred in the cover; a box taller than the cover starts at 0, so its top stays in view.
    m_panel->setGeometry((width() - kWidth) / 2, qMax(0, (this->height() - height) / 2), kWidth,
                         height);
}
