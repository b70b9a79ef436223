#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

#include "platform/DelegateRef.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextFieldDelegate.h"
#include "screens/blocks/editor/EditorSwitchDelegate.h"

// What a row of an editor table shows. A row of any other type shows its label only.
enum class EditorRowType { Other, TextField, Summary, Switch, CustomView };

enum class EditorTextAlignment { Left, Right, Center };

// A row's number, by custom group x 100 + position (from 1), so that a screen with one group
// per section dispatches on tag / 100 and finds its item at tag % 100 - 1.
namespace EditorRowTag {
constexpr int make(int group, int position) {
    return group * 100 + position;
}
constexpr int group(int tag) {
    return tag / 100;
}
constexpr int index(int tag) {
    return tag % 100 - 1;
}
}  // namespace EditorRowTag

// One row of an editor table, as plain data. Fields that a row's type does not read are
// ignored; whatever a row leaves out takes the cell's defaults.
struct EditorRow {
    EditorRowType type = EditorRowType::Other;
    QString label;
    // Given to the cell as its tag and to cellSelected; 0 when the row has none.
    int cellTag = 0;

    // A text row: the field's tag (0 when none is given, both for the field and for the
    // selection that looks for it), its text and delegate, and how it looks.
    std::optional<int> tag;
    QString value;
    DelegateRef<TextFieldDelegate> delegate;
    bool secure = false;
    std::optional<int> tfLeftMargin;
    std::optional<int> tfWidth;
    EditorTextAlignment tfAlign = EditorTextAlignment::Left;
    TextField::KeyboardType tfType = TextField::KeyboardDefault;

    // A summary row: the text on the right and whether the disclosure arrow is left out.
    QString rightLabel;
    bool hideArrow = false;

    // A switch row: who hears its changes, its tag and whether it is on.
    DelegateRef<EditorSwitchDelegate> switchDelegate;
    int switchTag = 0;
    bool switchValue = false;

    // A row that shows a view of the screen's. The view stays the screen's: a cell only
    // borrows it while it shows the row.
    QPointer<QWidget> customView;
    bool alignRight = false;

    int textFieldTag() const { return tag.value_or(0); }

    static EditorRow textField(const QString& label, int tag, const QString& value,
                               TextFieldDelegate* delegate, int cellTag = 0);
    static EditorRow summary(const QString& label, const QString& rightLabel, int cellTag = 0);
    static EditorRow switchRow(const QString& label, EditorSwitchDelegate* delegate, int switchTag,
                               bool on, int cellTag = 0);
    static EditorRow customViewRow(const QString& label, QWidget* view, bool alignRight,
                                   int cellTag = 0);
};

// A group of rows with an optional header.
struct EditorSection {
    // The header text; none gives no header (height 0).
    std::optional<QString> name;
    QList<EditorRow> list;
};
