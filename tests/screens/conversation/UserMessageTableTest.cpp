// The table-based conversation view, headless: rows of 150, layouts made once per row, text at
// the side of its kind, the thumbnail inside the row, Copy.
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "model/MessageType.h"
#include "platform/Pasteboard.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "screens/conversation/MessageBalloon.h"
#include "screens/conversation/UserMessageCell.h"
#include "screens/conversation/UserMessageTable.h"
#include "support/TestSupport.h"

namespace {
// A picture, when asked for, is a plain 200 by 100 image, so its 2:1 shape lets the size checks
// tell width from height.
MessagePtr message(int type, const QString& text, bool picture = false) {
    auto made = Message::create();
    made->setType(type);
    made->setContent(text);
    if (picture) {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::red);
        made->setPicture(image);
    }
    return made;
}

TEST(UserMessageTableTest, RowsAndTheirLayouts) {
    UserMessageTable table;
    table.setMsgList({message(MessageTypeReceived, "hello"),
                      message(MessageTypeSent, "a sent one with a picture", true)});
    TableView* view = table.tableView();
    // The cell positions checked below are worked out from this width of 320.
    view->resize(320, 480);
    EXPECT_EQ(table.numberOfRowsInSection(view, 0), 2);
    EXPECT_EQ(table.heightForRowAtIndexPath(view, {0, 1}), 150);

    const UserMessageInfo& received = table.msgInfoForIndexPath({0, 0});
    EXPECT_EQ(received.mask, UserMessageInfo::kFlexibleRightMargin);
    EXPECT_EQ(received.msgFrame.topLeft(), QPoint(0, 5));
    EXPECT_LE(received.msgFrame.width(), 200);
    const UserMessageInfo& sent = table.msgInfoForIndexPath({0, 1});
    EXPECT_EQ(sent.mask, UserMessageInfo::kFlexibleLeftMargin);
    // The 200 by 100 picture is halved in both directions and keeps its shape.
    EXPECT_EQ(sent.thumb.size(), QSize(100, 50));
    EXPECT_LE(sent.msgFrame.width(), 150);
    // Row 1 is asked for again on purpose: three requests over two rows must still count two
    // layouts, so the earlier result is reused.
    table.msgInfoForIndexPath({0, 1});
    EXPECT_EQ(table.layoutsMade(), 2);

    // The test owns the returned cell, so it is freed even when an assertion leaves the test
    // early.
    std::unique_ptr<TableViewCell> made(table.cellForRowAtIndexPath(view, {0, 1}));
    auto* cell = dynamic_cast<UserMessageCell*>(made.get());
    ASSERT_NE(cell, nullptr);
    // A sent balloon is placed from the right edge: a text width of 150 would give 320 - (150 +
    // 35) = 135.
    EXPECT_EQ(cell->msgFrame().x(), 320 - (sent.msgFrame.width() + 35));
    ASSERT_NE(cell->balloon()->pictureView(), nullptr);
    EXPECT_EQ(cell->balloon()->pictureView()->x(), 10);
    std::unique_ptr<TableViewCell> madeOther(table.cellForRowAtIndexPath(view, {0, 0}));
    auto* other = dynamic_cast<UserMessageCell*>(madeOther.get());
    // A received balloon starts at a fixed 35 from the left, whatever its text width.
    EXPECT_EQ(other->msgFrame().x(), 35);
    other->copy();
    EXPECT_EQ(Pasteboard::string(), "hello");
    // The edit operations do nothing.
    table.deleteSelectedMessages();
    EXPECT_EQ(table.selectedMessage(), nullptr);
    EXPECT_EQ(table.msgList().size(), 2);
}

TEST(UserMessageTableTest, AReceivedPictureLiesInsideTheRow) {
    UserMessageTable table;
    table.setMsgList({message(MessageTypeReceived, "look", true)});
    TableView* view = table.tableView();
    view->resize(320, 480);
    std::unique_ptr<TableViewCell> made(table.cellForRowAtIndexPath(view, {0, 0}));
    auto* cell = dynamic_cast<UserMessageCell*>(made.get());
    ASSERT_NE(cell->balloon()->pictureView(), nullptr);
    // QRect::right() is the last pixel inside, x + width - 1, so a gap of 10 in a row of 320 gives
    // 309. The picture of a sent message starts at x = 10 instead.
    EXPECT_EQ(cell->balloon()->pictureView()->geometry().right(), 320 - 10 - 1);
}
}  // namespace
