/*
 * Joins a TextComposer to a table row: the composer's view goes into the cell, and its focus
 * request travels through the cell to the table.
 */
#pragma once

#include <QPointer>

#include "platform/DelegateRef.h"
#include "platform/ui/TableViewCell.h"
#include "screens/composer/TextComposer.h"
#include "screens/composer/TextComposerTable.h"

// The earlier text-entry row: a table cell carrying a TextComposer's view.
class TextComposerCell : public TableViewCell {
    Q_OBJECT
public:
    explicit TextComposerCell(QWidget* parent = nullptr);

    void setComposer(TextComposer* composer);
    TextComposer* composer() const { return m_composer; }
    void setParentTable(TextComposerTable* table) { m_parentTable = table; }
    TextComposerTable* parentTable() const { return m_parentTable.get(); }

    void requestFocus();
    void lostFocus() {}
    void layoutSubviews() override;

private:
    // Becomes null when the composer is destroyed, so a later layout skips it.
    QPointer<TextComposer> m_composer;
    DelegateRef<TextComposerTable> m_parentTable;
};
