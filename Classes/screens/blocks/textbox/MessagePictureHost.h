#pragma once

#include <QImage>

#include "model/Message.h"
#include "screens/blocks/textbox/PictureAttachmentHost.h"

// The picture host of the screens whose picture lives in the message they edit (the composer
// and the conversation): a new picture drops the Base64 text of the earlier one, so that the
// new one is what is encoded and sent.
class MessagePictureHost : public PictureAttachmentHost {
public:
    virtual MessagePtr msg() const = 0;

    void setPicture(const QImage& picture) override;
    QImage picture() const override;
};
