#pragma once

#include <QPointer>

#include "platform/ui/TableViewCell.h"
#include "screens/blocks/editor/EditorCellState.h"

class Label;
class Switch;
class TextField;

// The one cell of an editor table. It holds every control a row may need and shows those its
// row's type asks for. Each time it is given a row it is reset completely: the switch's and the
// field's earlier listeners go, and a view it borrowed goes back to nobody (never deleted).
class MirvoEditorCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr const char* kReuseIdentifier = "EditorCell";

    explicit MirvoEditorCell(QWidget* parent = nullptr);
    ~MirvoEditorCell() override;

    TextField* textfield() const { return m_textfield; }
    Label* rightLabel() const { return m_rightLabel; }
    Switch* switchItem() const { return m_switchItem; }
    Label* label() const { return m_label; }
    // The screen's view the cell shows, or null.
    QWidget* customView() const { return m_customView; }
    // The cell's tag: its row's cell tag.
    int tag() const;

    void configure(const EditorRow& row);
    void apply(const EditorCellState& state);
    const EditorCellState& state() const { return m_state; }

    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    // Back to the cell's defaults, with nothing of the last row left.
    void reset();
    void releaseCustomView();

    TextField* m_textfield = nullptr;
    Label* m_rightLabel = nullptr;
    Switch* m_switchItem = nullptr;
    Label* m_label = nullptr;
    QPointer<QWidget> m_customView;
    EditorCellState m_state;
};
