/*
 * Passes the picture to and from the message msg() returns; without a message, setting does
 * nothing and reading gives a null image.
 */
#include "screens/blocks/textbox/MessagePictureHost.h"

void MessagePictureHost::setPicture(const QImage& picture) {
    const MessagePtr message = msg();
    if (!message) {
        return;
    }
    if (picture.isNull()) {
        message->removePicture();
    } else {
        message->setPicture(picture);
        message->setBase64Picture(QString());
    }
}

QImage MessagePictureHost::picture() const {
    const MessagePtr message = msg();
    return message ? message->picture() : QImage();
}
