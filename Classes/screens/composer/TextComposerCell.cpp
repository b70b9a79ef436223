/*
 * Hosts the composer's view in the row and refreshes it at each layout, while passing its focus
 * requests up to the table.
 */
#include "screens/composer/TextComposerCell.h"

TextComposerCell::TextComposerCell(QWidget* parent) : TableViewCell(StyleDefault, "Cell", parent) {
    setSelectionStyle(SelectionStyleNone);
}

void TextComposerCell::setComposer(TextComposer* composer) {
    m_composer = composer;
    if (composer) {
        composer->setParentCell(this);
        composer->view()->setParent(contentView());
        // Qt hides a widget when it gets a new parent, so it has to be shown again.
        composer->view()->show();
    }
}

void TextComposerCell::requestFocus() {
    if (TextComposerTable* table = m_parentTable.get()) {
        table->requestFocus(this);
    }
}

void TextComposerCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    if (m_composer) {
        m_composer->viewWillAppear(false);
    }
}
