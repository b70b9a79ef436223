#pragma once

// What an editor table tells the screen that owns it. Both carry the row's cell tag.
class EditorSelectionDelegate {
public:
    virtual ~EditorSelectionDelegate() = default;
    // A row was selected. The table leaves it selected: the screen deselects it.
    virtual void cellSelected(int cellTag) {}
    // A row was deleted; it has already left the table's sections.
    virtual void accountDeleted(int cellTag) {}
};
