/*
 * Supplies a table view with one fixed-height row per message. The table asks for the row count
 * and height, then for cells; each cell is filled from a layout that msgInfoForIndexPath computes
 * once and keeps in m_msgInfo, a list parallel to m_msgList.
 */
#include "screens/conversation/UserMessageTable.h"

#include "platform/ui/TableView.h"
#include "screens/conversation/UserConversation.h"
#include "screens/conversation/UserMessageCell.h"

UserMessageTable::UserMessageTable(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

void UserMessageTable::loadView() {
    m_tableView = new TableView(TableView::StylePlain);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    setView(m_tableView);
}

void UserMessageTable::viewDidLoad() {
    m_msgInfo = QList<std::optional<UserMessageInfo>>(m_msgList.size());
}

// Asking for the view first has it loaded, so that loadView has set m_tableView.
TableView* UserMessageTable::tableView() {
    view();
    return m_tableView;
}

const UserMessageInfo& UserMessageTable::msgInfoForIndexPath(const IndexPath& path) {
    // The list can be set after viewDidLoad, so missing slots are added here. path.row must be
    // valid, and the returned reference holds only until the slots are resized.
    if (m_msgInfo.size() < m_msgList.size()) {
        m_msgInfo.resize(m_msgList.size());
    }
    std::optional<UserMessageInfo>& info = m_msgInfo[path.row];
    if (!info) {
        info = UserMessageInfo::fromMessage(*m_msgList.at(path.row));
        ++m_layoutsMade;
    }
    return *info;
}

int UserMessageTable::numberOfRowsInSection(TableView*, int) {
    return int(m_msgList.size());
}

qreal UserMessageTable::heightForRowAtIndexPath(TableView*, const IndexPath&) {
    return kRowHeight;
}

TableViewCell* UserMessageTable::cellForRowAtIndexPath(TableView* tableView,
                                                       const IndexPath& path) {
    auto* cell = dynamic_cast<UserMessageCell*>(
        tableView->dequeueReusableCellWithIdentifier(UserMessageCell::kReuseIdentifier));
    if (cell == nullptr) {
        cell = new UserMessageCell();
        // Connected once, when the cell is made; a reused cell keeps its connection.
        connect(cell, &UserMessageCell::pictureTouched, this, [this](const QImage& picture) {
            if (m_parentController) {
                m_parentController->showPicture(picture);
            }
        });
    }
    // Checked before msgInfoForIndexPath, which indexes without a test of its own.
    if (path.row < 0 || path.row >= m_msgList.size()) {
        return cell;
    }
    // The row's width decides where a sent text and a received picture go.
    cell->resize(tableView->width() > 0 ? tableView->width() : 320, kRowHeight);
    cell->contentView()->resize(cell->size());
    const UserMessageInfo& info = msgInfoForIndexPath(path);
    cell->setMsgType(info.type);
    cell->setPicture(info.picture, info.thumb);
    cell->setText(info.text, info.msgFrame, info.mask);
    return cell;
}
