/*
 * Builds row descriptions, each factory starting from a default row and setting the type together
 * with the fields that type needs. Options that no factory takes, such as secure entry or the
 * hidden arrow, keep their defaults until the caller sets them on the returned row.
 */
#include "screens/blocks/editor/EditorRow.h"

EditorRow EditorRow::textField(const QString& label, int tag, const QString& value,
                               TextFieldDelegate* delegate, int cellTag) {
    EditorRow row;
    row.type = EditorRowType::TextField;
    row.label = label;
    // An explicit 0 reads back like a missing tag, because textFieldTag() gives 0 for both.
    row.tag = tag;
    row.value = value;
    row.delegate = delegate;
    row.cellTag = cellTag;
    return row;
}

EditorRow EditorRow::summary(const QString& label, const QString& rightLabel, int cellTag) {
    EditorRow row;
    row.type = EditorRowType::Summary;
    row.label = label;
    row.rightLabel = rightLabel;
    row.cellTag = cellTag;
    return row;
}

EditorRow EditorRow::switchRow(const QString& label, EditorSwitchDelegate* delegate, int switchTag,
                               bool on, int cellTag) {
    EditorRow row;
    row.type = EditorRowType::Switch;
    row.label = label;
    row.switchDelegate = delegate;
    row.switchTag = switchTag;
    row.switchValue = on;
    row.cellTag = cellTag;
    return row;
}

EditorRow EditorRow::customViewRow(const QString& label, QWidget* view, bool alignRight,
                                   int cellTag) {
    EditorRow row;
    row.type = EditorRowType::CustomView;
    row.label = label;
    // Held through a QPointer, which turns null when the view is deleted, so a row may outlive its
    // view.
    row.customView = view;
    row.alignRight = alignRight;
    row.cellTag = cellTag;
    return row;
}
