/*
 * Wraps a file dialog so that choosing and cancelling both arrive in finish(), which calls the
 * callback once and then deletes the picker. The picker is a child of its owner and goes away with
 * it.
 */
#include "platform/ui/ImagePicker.h"

#include <QFileDialog>
#include <QStandardPaths>
#include <QTimer>

bool ImagePicker::isSourceTypeAvailable(SourceType type) {
    return type == SourceTypePhotoLibrary;
}

ImagePicker::ImagePicker(QWidget* parent, QObject* owner, Done done)
    : QObject(owner), m_owner(owner), m_done(std::move(done)) {
    m_dialog = new QFileDialog(parent, qtTrId("ChoosePicture"),
                               QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                               "Images (*.png *.jpg *.jpeg *.gif *.bmp)");
    m_dialog->setFileMode(QFileDialog::ExistingFile);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A file that cannot be read as an image gives a null image, which the callback cannot tell
    // from a cancel.
    connect(m_dialog, &QFileDialog::fileSelected, this,
            [this](const QString& path) { finish(QImage(path)); });
    connect(m_dialog, &QFileDialog::rejected, this, [this]() { finish(QImage()); });
}

ImagePicker* ImagePicker::pick(SourceType type, QWidget* parent, QObject* owner, Done done) {
    if (owner == nullptr) {
        return nullptr;
    }
    auto* picker = new ImagePicker(parent, owner, std::move(done));
    if (!isSourceTypeAvailable(type)) {
        // Answers on a later turn of the event loop, so the caller has the returned picker before
        // the callback runs.
        QTimer::singleShot(0, picker, [picker]() { picker->finish(QImage()); });
        return picker;
    }
    picker->m_dialog->open();
    return picker;
}

void ImagePicker::finish(const QImage& image) {
    // Moved out first, so a second call finds no callback.
    Done done = std::move(m_done);
    m_done = nullptr;
    if (done && m_owner != nullptr) {
        done(image);
    }
    deleteLater();
}
