#pragma once

#include <QImage>

#include "platform/ui/ImagePicker.h"

class QObject;
class ViewController;

// What the picture flow needs of the screen it runs in.
class PictureAttachmentHost {
public:
    virtual ~PictureAttachmentHost() = default;

    // The message screens allow a picture only on the standard tier; the social screen always.
    virtual bool pictureAllowed() const { return true; }
    // The keyboard goes away before the take-or-browse sheet (the composer remembers where it
    // was, for "Cancel" and after the pick).
    virtual void dismissKeyboardForPicture() {}
    // "Cancel" on the sheet.
    virtual void takePictureCancelled() {}
    virtual bool cameraAvailable() const {
        return ImagePicker::isSourceTypeAvailable(ImagePicker::SourceTypeCamera);
    }
    // The image picker was closed without a picture.
    virtual void imagePickerCancelled() {}
    // The picked picture (already scaled) replaces the attached one; null to drop it. The
    // message screens also drop the Base64 text of the earlier picture.
    virtual void setPicture(const QImage& picture) = 0;
    virtual QImage picture() const = 0;
    // A picture was picked: the screen shows the thumbnail at once or when it is on screen
    // again (addPictureThumb), then moves the keyboard as it does.
    virtual void picturePicked() = 0;
    // The screen: its view holds the sheet, its navigation controller the viewer.
    virtual ViewController* pictureController() = 0;
};
