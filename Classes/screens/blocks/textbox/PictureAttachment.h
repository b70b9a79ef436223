#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

#include "platform/ActionSheetDelegate.h"
#include "platform/ui/ImageView.h"
#include "screens/blocks/textbox/PictureAttachmentHost.h"

class ActionSheetHandle;
class ComposerTextBox;
class ImageView;
class ViewController;

// The one picture of a message or a post: take or browse, scale into 320 x 320, a 50 x 50
// rounded thumbnail at the left of the text box, a full-size viewer with a trash item, and
// removal. The picture sent is always the scaled, re-encoded one (the resize drops the
// camera's metadata), never the file's own bytes.
class PictureAttachment : public QObject, public ActionSheetDelegate {
    Q_OBJECT
public:
    static constexpr int kPictureSide = 320;
    static constexpr int kThumbnailSide = 50;
    static constexpr int kViewerImageTag = 101;

    PictureAttachment(PictureAttachmentHost* host, ComposerTextBox* textBox,
                      QObject* parent = nullptr);
    ~PictureAttachment() override;

    void showImagePicker();
    void takePicture();
    void browsePictures();
    void responseToTakePictureQuestion(int index);
    // The image picker's answer: the edited image, else the original.
    void didFinishPickingImage(const QImage& image);
    void imagePickerControllerDidCancel();
    // The picker on screen, while there is one.
    ImagePicker* imagePicker() const { return m_imagePicker; }

    void addPictureThumb(const QImage& image);
    void showPicture();
    void removePicture();

    ImageView* pictureThumb() const { return m_pictureThumb; }
    bool hasThumbnail() const;
    ViewController* viewer() const { return m_viewer; }

    void clickedButtonAtIndex(ActionSheetHandle* actionSheet, int buttonIndex) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keepsWidth() const;
    void presentImagePicker(ImagePicker::SourceType source);
    void pickerAnswered(const QString& path);

    PictureAttachmentHost* m_host;
    QPointer<ComposerTextBox> m_textBox;
    // Without a parent until a picture is shown; the parent owns it from then on.
    QPointer<ImageView> m_pictureThumb;
    QPointer<ActionSheetHandle> m_question;
    QPointer<ViewController> m_viewer;
    QPointer<ImagePicker> m_imagePicker;
    QString m_chosenPath;
};
