/*
 * Shows a message as a table row by passing its text and picture to one balloon that fills the
 * content view, while the cell decides the side for each. The kind must be set before setText and
 * setPicture, which read it when called.
 */
#include "screens/conversation/UserMessageCell.h"

#include "model/MessageType.h"
#include "platform/ui/ImageView.h"
#include "screens/conversation/MessageBalloon.h"

UserMessageCell::UserMessageCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(StyleDefault, reuseIdentifier, parent) {
    m_balloon = new MessageBalloon(contentView());
    connect(m_balloon, &MessageBalloon::pictureTouched, this, &UserMessageCell::pictureTouched);
}

void UserMessageCell::setText(const QString& text, const QRect& frame, int mask) {
    m_mask = mask;
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    // The frame's own x is ignored. In a width of 320, text 200 wide starts at 85 when sent,
    // leaving 35 on the right, and at 35 when received.
    const int x = m_msgType == MessageTypeSent ? width - (frame.width() + 35) : 35;
    m_msgFrame = QRect(QPoint(x, frame.y()), frame.size());
    m_balloon->setGeometry(contentView()->rect());
    m_balloon->setText(text, m_msgFrame);
}

void UserMessageCell::setPicture(const QImage& picture, const QImage& thumb) {
    if (picture.isNull()) {
        hidePicture();
        return;
    }
    const int width = contentView()->width() > 0 ? contentView()->width() : 320;
    // A received picture lies inside the row's right edge.
    const int x = m_msgType == MessageTypeSent ? 10 : width - 10 - thumb.width();
    m_balloon->setPicture(picture, QPoint(x, 0));
}

void UserMessageCell::hidePicture() {
    if (ImageView* view = m_balloon->pictureView()) {
        // The image is emptied as well as hidden, because the fade methods test the image to
        // decide whether there is a picture to fade.
        view->setImage(QPixmap());
        view->hide();
    }
}

int UserMessageCell::pictureHeight() const {
    return m_balloon->pictureHeight();
}

void UserMessageCell::pictureFadeIn() {
    if (m_balloon->pictureView() && !m_balloon->pictureView()->image().isNull()) {
        m_balloon->pictureFadeIn();
    }
}

void UserMessageCell::pictureFadeOut() {
    if (m_balloon->pictureView() && !m_balloon->pictureView()->image().isNull()) {
        m_balloon->pictureFadeOut();
    }
}

void UserMessageCell::copy() {
    m_balloon->copy();
}

void UserMessageCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    m_balloon->setGeometry(contentView()->rect());
}
