/*
 * Turns a row description into the values a cell shows, and works out where the controls go for a
 * given content width. forRow starts from a default state and fills in the fields of the row's
 * type, so the others keep their defaults. The frame methods only read the state, so a cell can
 * call them again at every layout with a new width.
 */
#include "screens/blocks/editor/EditorCellState.h"

namespace {
constexpr int kRightGap = 10;
constexpr int kEdgeClearance = 4;

Qt::Alignment alignmentOf(EditorTextAlignment align) {
    switch (align) {
        case EditorTextAlignment::Right:
            return Qt::AlignRight;
        case EditorTextAlignment::Center:
            return Qt::AlignHCenter;
        case EditorTextAlignment::Left:
            break;
    }
    return Qt::AlignLeft;
}
}  // namespace

EditorCellState EditorCellState::forRow(const EditorRow& row) {
    EditorCellState state;
    state.label = row.label;
    state.cellTag = row.cellTag;
    switch (row.type) {
        case EditorRowType::TextField:
            state.showsTextField = true;
            state.textFieldTag = row.textFieldTag();
            state.text = row.value;
            state.textFieldDelegate = row.delegate;
            // A margin or width of 0 counts as given; only an absent one takes the design's 105 or
            // 200.
            state.textFieldLeft = row.tfLeftMargin.value_or(kTextFieldFrame.x());
            state.textFieldWidth = row.tfWidth.value_or(kTextFieldFrame.width());
            state.textAlignment = alignmentOf(row.tfAlign);
            state.secure = row.secure;
            state.keyboard = row.tfType;
            break;
        case EditorRowType::Summary:
            state.showsRightLabel = true;
            state.rightLabelText = row.rightLabel;
            state.accessory = row.hideArrow ? TableViewCell::AccessoryNone
                                            : TableViewCell::AccessoryDisclosureIndicator;
            break;
        case EditorRowType::Switch:
            state.showsSwitch = true;
            state.switchTag = row.switchTag;
            state.switchOn = row.switchValue;
            state.switchDelegate = row.switchDelegate;
            break;
        case EditorRowType::CustomView:
            state.customView = row.customView;
            state.customViewAlignedRight = row.alignRight;
            break;
        case EditorRowType::Other:
            break;
    }
    return state;
}

QRect EditorCellState::stretched(int left, int top, int width, int height, int contentWidth) {
    // Negative for an area narrower than the design, which shrinks the margin and the width. With
    // a content width of 360, the field at 105, 200 wide, has 60 extra: x becomes 105 + 21 = 126
    // and the width 200 + 40 = 240, which the next step limits to 360 - 126 - 4 = 230.
    const int extra = contentWidth - kDesignWidth;
    const int x = left + extra * left / kDesignWidth;
    int w = width + extra * width / kDesignWidth;
    // The lower bound of 0 matters when the area ends before the control's left edge, where the
    // room left is negative.
    w = qMax(0, qMin(w, contentWidth - x - kEdgeClearance));
    return QRect(x, top, w, height);
}

QRect EditorCellState::textFieldFrame(int contentWidth) const {
    return stretched(textFieldLeft, kTextFieldFrame.y(), textFieldWidth, kTextFieldFrame.height(),
                     contentWidth);
}

QRect EditorCellState::rightLabelFrame(int contentWidth) const {
    return stretched(kRightLabelFrame.x(), kRightLabelFrame.y(), kRightLabelFrame.width(),
                     kRightLabelFrame.height(), contentWidth);
}

// Takes only the top from the design frame; the size is the control's own. A switch 50 wide in an
// area of 300 starts at 300 - 50 - 10 = 240.
QRect EditorCellState::switchFrame(int contentWidth, const QSize& switchSize) const {
    return QRect(QPoint(contentWidth - switchSize.width() - kRightGap, kSwitchFrame.y()),
                 switchSize);
}

QRect EditorCellState::customViewFrame(int contentWidth, const QRect& ownFrame) const {
    if (!customViewAlignedRight) {
        return ownFrame;
    }
    // Depends on the view's size and top but not on its x, so passing in a frame that was already
    // moved gives the same result again.
    return QRect(QPoint(contentWidth - ownFrame.width() - kRightGap, ownFrame.y()),
                 ownFrame.size());
}
