/*
 * Turns one message into what a table row needs to draw: picture, thumbnail, text, date, type and
 * text frame. fromMessage fills a fresh value in one pass, and may decode the message's own
 * picture on the way.
 */
#include "screens/conversation/UserMessageInfo.h"

#include "managers/MirvoPictureManager.h"
#include "model/MessageType.h"
#include "screens/conversation/BalloonLayout.h"
#include "screens/conversation/MessageBalloon.h"

UserMessageInfo UserMessageInfo::fromMessage(Message& message) {
    UserMessageInfo info;
    if (message.picture().isNull() && !message.base64Picture().isEmpty()) {
        message.decodePicture();
    }
    if (!message.picture().isNull()) {
        info.picture = message.picture();
        info.thumb = MirvoPictureManager::resizeImage(
            info.picture, QSize(BalloonLayout::kPictureBoxWidth, BalloonLayout::kPictureBoxHeight),
            true);
    }
    info.text = message.content();
    info.date = message.date();
    info.type = message.type();
    // The picture is settled first because its presence picks the wrap width, which in turn fixes
    // the text's height.
    const int width =
        info.picture.isNull() ? BalloonLayout::kTextWidth : BalloonLayout::kTextWidthWithPicture;
    info.msgFrame = QRect(QPoint(0, 5), MessageBalloon::textSize(info.text, width));
    info.mask = info.type == MessageTypeSent ? kFlexibleLeftMargin : kFlexibleRightMargin;
    return info;
}
