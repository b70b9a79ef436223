/*
 * Feeds a table view from m_sections and answers its callbacks. setSections stores the content and
 * reloads, after which the table asks back for counts, headers and cells, and each cell is
 * configured from the row at its place. Fields and switches are looked up through the row data,
 * while cellWithTag goes through the cells themselves. Selection and deletion are passed to the
 * selection delegate by cell tag. A place outside the content yields zero, null or false rather
 * than an invalid access.
 */
#include "screens/blocks/editor/MirvoEditorTable.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>

#include "platform/ui/Label.h"
#include "platform/ui/MirvoFonts.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"
#include "screens/blocks/editor/MirvoEditorCell.h"

MirvoEditorTable::MirvoEditorTable(QObject* parent) : ViewController(QString(), parent) {}

void MirvoEditorTable::loadView() {
    auto* table = new TableView(TableView::StyleGrouped);
    table->setObjectName("editorTable");
    table->setDataSource(this);
    table->setDelegate(this);
    // Has to come before applyBackground(), which fetches the table through view().
    setView(table);
    applyBackground();
    table->reloadData();
}

// The unchecked cast relies on loadView() having set a TableView; an override that sets another
// kind of view would break it.
TableView* MirvoEditorTable::tableView() {
    return static_cast<TableView*>(view());
}

void MirvoEditorTable::setSections(const QList<EditorSection>& sections) {
    m_sections = sections;
    reloadData();
}

void MirvoEditorTable::reloadKeepingTypedValues() {
    // Values are gathered in a copy because textFieldWithTag() searches m_sections, which stays
    // unchanged until every field has been read.
    QList<EditorSection> sections = m_sections;
    for (EditorSection& section : sections) {
        for (EditorRow& row : section.list) {
            // Text rows need distinct tags here: the lookup stops at the first match, so two rows
            // sharing a tag would both take the first field's text. A row of another type may pick
            // up the text of a field tagged 0, but its type never reads value.
            if (TextField* field = textFieldWithTag(row.textFieldTag())) {
                row.value = field->text();
            }
        }
    }
    setSections(sections);
}

void MirvoEditorTable::reloadData() {
    // Content set before the view is loaded is not lost, since loadView() ends with a reload of
    // its own.
    if (isViewLoaded()) {
        tableView()->reloadData();
    }
}

void MirvoEditorTable::setStandardBG(bool standard) {
    m_standardBG = standard;
    // Before loading, storing the flag is enough; loadView() applies it.
    if (isViewLoaded()) {
        applyBackground();
    }
}

void MirvoEditorTable::applyBackground() {
    TableView* table = tableView();
    const bool fill = m_standardBG;
    table->setAutoFillBackground(fill);
    table->viewport()->setAutoFillBackground(fill);
    // The canvas never fills, whatever the flag, so that the viewport behind it decides what shows
    // between the cells.
    if (QWidget* canvas = table->widget()) {
        canvas->setAutoFillBackground(false);
    }
}

// The pointer leads into m_sections, so it must not be used after the sections are replaced or a
// row is removed.
const EditorRow* MirvoEditorTable::rowAt(const IndexPath& path) const {
    if (path.section < 0 || path.section >= m_sections.size()) {
        return nullptr;
    }
    const QList<EditorRow>& rows = m_sections.at(path.section).list;
    if (path.row < 0 || path.row >= rows.size()) {
        return nullptr;
    }
    return &rows.at(path.row);
}

// Returns the first match in table order. Rows without a cell tag carry 0, so asking for 0 finds
// the first of those.
MirvoEditorCell* MirvoEditorTable::cellWithTag(int cellTag) {
    if (!isViewLoaded()) {
        return nullptr;
    }
    TableView* table = tableView();
    for (int s = 0; s < table->numberOfSections(); ++s) {
        for (int r = 0; r < table->numberOfRowsInSection(s); ++r) {
            auto* cell = qobject_cast<MirvoEditorCell*>(table->cellForRowAtIndexPath({s, r}));
            if (cell != nullptr && cell->tag() == cellTag) {
                return cell;
            }
        }
    }
    return nullptr;
}

void MirvoEditorTable::deselectCellWithTag(int cellTag, bool animated) {
    if (!isViewLoaded()) {
        return;
    }
    TableView* table = tableView();
    for (int s = 0; s < table->numberOfSections(); ++s) {
        for (int r = 0; r < table->numberOfRowsInSection(s); ++r) {
            auto* cell = qobject_cast<MirvoEditorCell*>(table->cellForRowAtIndexPath({s, r}));
            // Goes on after a match, unlike cellWithTag(), so every shown cell sharing the tag is
            // deselected.
            if (cell != nullptr && cell->tag() == cellTag) {
                table->deselectRowAtIndexPath({s, r}, animated);
            }
        }
    }
}

TextField* MirvoEditorTable::textFieldWithTag(int tag) {
    // Matches the field's tag, which is separate from the cell tag, and checks the type because
    // rows of other types also report a field tag of 0.
    MirvoEditorCell* cell = shownCellOfRow([tag](const EditorRow& row) {
        return row.type == EditorRowType::TextField && row.textFieldTag() == tag;
    });
    return cell != nullptr ? cell->textfield() : nullptr;
}

Switch* MirvoEditorTable::switchWithTag(int tag) {
    MirvoEditorCell* cell = shownCellOfRow([tag](const EditorRow& row) {
        return row.type == EditorRowType::Switch && row.switchTag == tag;
    });
    return cell != nullptr ? cell->switchItem() : nullptr;
}

// The first matching row decides the result: if it has no cell even after scrolling, the answer is
// null and later matches are not tried.
MirvoEditorCell* MirvoEditorTable::shownCellOfRow(
    const std::function<bool(const EditorRow&)>& matches) {
    if (!isViewLoaded()) {
        return nullptr;
    }
    // Only the rows on screen have cells: a control asked for is brought into view first, as
    // a user would scroll to it.
    for (int s = 0; s < m_sections.size(); ++s) {
        for (int r = 0; r < m_sections.at(s).list.size(); ++r) {
            if (matches(m_sections.at(s).list.at(r))) {
                TableView* table = tableView();
                if (table->cellForRowAtIndexPath({s, r}) == nullptr) {
                    // Can change the scroll position, so looking up a control is not free of
                    // visible effects. The cell is asked for again afterwards because there was
                    // none before the scroll.
                    table->scrollToRowAtIndexPath({s, r}, TableView::ScrollPositionNone, false);
                }
                return qobject_cast<MirvoEditorCell*>(table->cellForRowAtIndexPath({s, r}));
            }
        }
    }
    return nullptr;
}

int MirvoEditorTable::numberOfSectionsInTableView(TableView*) {
    return int(m_sections.size());
}

int MirvoEditorTable::numberOfRowsInSection(TableView*, int section) {
    if (section < 0 || section >= m_sections.size()) {
        return 0;
    }
    return int(m_sections.at(section).list.size());
}

TableViewCell* MirvoEditorTable::cellForRowAtIndexPath(TableView* tableView,
                                                       const IndexPath& path) {
    // Null both when there is no cell to reuse and when the one offered is of another class; a new
    // one is made in either case.
    auto* cell = qobject_cast<MirvoEditorCell*>(
        tableView->dequeueReusableCellWithIdentifier(MirvoEditorCell::kReuseIdentifier));
    if (cell == nullptr) {
        cell = new MirvoEditorCell;
    }
    if (const EditorRow* row = rowAt(path)) {
        // configure() resets the cell before filling it, so nothing of an earlier row needs
        // clearing here.
        cell->configure(*row);
    }
    return cell;
}

// Goes by cell tag, not position, so the permission stays with a row when others above it are
// removed. Rows sharing a tag share the permission.
bool MirvoEditorTable::canEditRowAtIndexPath(TableView*, const IndexPath& path) {
    const EditorRow* row = rowAt(path);
    return row != nullptr && m_editableCellList.contains(row->cellTag);
}

void MirvoEditorTable::commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style,
                                          const IndexPath& path) {
    // The permission is checked again here, so a delete request for a row outside the editable
    // list changes nothing.
    if (style != TableViewCellEditingStyleDelete || rowAt(path) == nullptr ||
        !canEditRowAtIndexPath(tableView, path)) {
        return;
    }
    const auto* cell = qobject_cast<MirvoEditorCell*>(tableView->cellForRowAtIndexPath(path));
    // Read before the removal, after which the same path means the following row or none at all.
    const int tag = cell != nullptr ? cell->tag() : rowAt(path)->cellTag;
    // The row leaves the content before the screen hears of it, so it sees the new list.
    m_sections[path.section].list.removeAt(path.row);
    // m_sections is already one row shorter at this point, so the counts the table asks for agree
    // with the deletion.
    tableView->deleteRowsAtIndexPaths({path});
    if (EditorSelectionDelegate* delegate = m_selectionDelegate.get()) {
        delegate->accountDeleted(tag);
    }
}

qreal MirvoEditorTable::heightForHeaderInSection(TableView*, int section) {
    // Tests whether a name is present, not what it says: an empty name still gets the full header
    // height. viewForHeaderInSection() uses the same test, so height and view agree.
    if (section < 0 || section >= m_sections.size() || !m_sections.at(section).name) {
        return 0;
    }
    return kHeaderHeight;
}

QWidget* MirvoEditorTable::viewForHeaderInSection(TableView* tableView, int section) {
    if (section < 0 || section >= m_sections.size() || !m_sections.at(section).name) {
        return nullptr;
    }
    auto* header = new QWidget(tableView->contentArea());
    header->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* label = new Label(*m_sections.at(section).name, header);
    label->setObjectName("editorHeader");
    QFont font(MirvoFonts::systemFamily());
    font.setPixelSize(18);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet("color: rgb(55, 112, 4); background: transparent;");
    auto* shadow = new QGraphicsDropShadowEffect(label);
    // With no blur and an offset of 1, 1 the shadow is a sharp white copy of the text, one pixel
    // right and down.
    shadow->setBlurRadius(0);
    shadow->setOffset(1, 1);
    shadow->setColor(Qt::white);
    label->setGraphicsEffect(shadow);
    // The label sits at 10, 10, as wide as the table less 10 and 25 high.
    auto* layout = new QHBoxLayout(header);
    // The bottom margin is 40 - 10 - 25 = 5, which leaves the label its 25; a change to
    // kHeaderHeight goes into this margin, not into the label.
    layout->setContentsMargins(10, 10, 0, kHeaderHeight - 10 - 25);
    layout->addWidget(label);
    return header;
}

bool MirvoEditorTable::willSelectRowAtIndexPath(TableView* tableView, const IndexPath& path) {
    const EditorRow* row = rowAt(path);
    if (row == nullptr) {
        return false;
    }
    if (row->type == EditorRowType::TextField) {
        // A text row opens the keyboard on its field, with or without a delegate.
        auto* cell = tableView->cellForRowAtIndexPath(path);
        // A row without a cell gives an empty list, so nothing takes the focus and the method
        // still returns its answer.
        for (TextField* field :
             cell != nullptr ? cell->findChildren<TextField*>() : QList<TextField*>()) {
            if (field->tag() == row->textFieldTag() && !field->isHidden()) {
                field->becomeFirstResponder();
                break;
            }
        }
    }
    // Decided after the focus step, so refusing the selection does not undo the focus.
    return m_selectionDelegate.get() != nullptr;
}

void MirvoEditorTable::didSelectRowAtIndexPath(TableView*, const IndexPath& path) {
    const EditorRow* row = rowAt(path);
    if (row == nullptr) {
        return;
    }
    // Copied first because the delegate may replace the sections during the call, which would
    // leave row pointing at freed data; nothing may read row after it.
    const int cellTag = row->cellTag;
    if (EditorSelectionDelegate* delegate = m_selectionDelegate.get()) {
        delegate->cellSelected(cellTag);
    }
}
