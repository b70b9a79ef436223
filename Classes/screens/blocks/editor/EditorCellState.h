#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include "platform/DelegateRef.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextFieldDelegate.h"
#include "screens/blocks/editor/EditorRow.h"
#include "screens/blocks/editor/EditorSwitchDelegate.h"

// Everything an editor cell shows for one row, worked out from the row alone, so that nothing
// of a row the cell showed before can carry over. Frames are laid out for the width the cell's
// content area has at the time.
struct EditorCellState {
    // The frames of the controls as the cell's design has them, for a content area of this
    // width; wider or narrower areas stretch or shrink them.
    static constexpr int kDesignWidth = 300;
    static constexpr QRect kTextFieldFrame{105, 11, 200, 24};
    static constexpr QRect kRightLabelFrame{120, 10, 190, 20};
    static constexpr QRect kSwitchFrame{180, 10, 94, 27};
    static constexpr QRect kLabelFrame{15, 10, 220, 20};

    QString label;
    int cellTag = 0;
    TableViewCell::Accessory accessory = TableViewCell::AccessoryNone;

    bool showsTextField = false;
    int textFieldTag = 0;
    QString text;
    DelegateRef<TextFieldDelegate> textFieldDelegate;
    int textFieldLeft = kTextFieldFrame.x();
    int textFieldWidth = kTextFieldFrame.width();
    Qt::Alignment textAlignment = Qt::AlignLeft;
    bool secure = false;
    TextField::KeyboardType keyboard = TextField::KeyboardDefault;

    bool showsRightLabel = false;
    QString rightLabelText;

    bool showsSwitch = false;
    int switchTag = -1;
    bool switchOn = false;
    DelegateRef<EditorSwitchDelegate> switchDelegate;

    QPointer<QWidget> customView;
    bool customViewAlignedRight = false;

    static EditorCellState forRow(const EditorRow& row);

    // Where the controls go in a content area of the given width.
    QRect textFieldFrame(int contentWidth) const;
    QRect rightLabelFrame(int contentWidth) const;
    QRect switchFrame(int contentWidth, const QSize& switchSize) const;
    // The custom view's frame: its own, or moved to 10 points from the right edge.
    QRect customViewFrame(int contentWidth, const QRect& ownFrame) const;

    // The margins and the width stretch with the content area, and the control keeps clear of
    // its right edge.
    static QRect stretched(int left, int top, int width, int height, int contentWidth);
};
