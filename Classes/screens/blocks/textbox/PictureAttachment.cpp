/*
 * Takes one picture from the picker to the host, and shows it as a thumbnail in the text box and
 * in a pushed viewer. showImagePicker asks for a source or goes straight to the library,
 * pickerAnswered reads the chosen file, and the host is given the picture and then told of the
 * pick; the thumbnail waits for a call to addPictureThumb. Adding and removing it both adjust the
 * text view's width, where the policy keeps that width, and then run the growth step. The viewer
 * asks the host for the picture, as just the thumbnail is held here.
 */
#include "screens/blocks/textbox/PictureAttachment.h"

#include <QEvent>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

#include "managers/AlertManager.h"
#include "managers/MirvoPictureManager.h"
#include "platform/ActionSheetHandle.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/StyledView.h"
#include "platform/ui/ViewController.h"
#include "screens/blocks/textbox/ComposerTextBox.h"

namespace {
// The thumbnail's rounded corners, clipped into the picture itself.
QPixmap rounded(const QImage& image, qreal radius) {
    QPixmap pixmap(image.size());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), image.size()), radius, radius);
    painter.setClipPath(path);
    painter.drawImage(0, 0, image);
    return pixmap;
}
}  // namespace

PictureAttachment::PictureAttachment(PictureAttachmentHost* host, ComposerTextBox* textBox,
                                     QObject* parent)
    : QObject(parent), m_host(host), m_textBox(textBox) {
    m_pictureThumb = new ImageView;
    m_pictureThumb->setObjectName("pictureThumb");
    m_pictureThumb->setGeometry(5, 5, kThumbnailSide, kThumbnailSide);
    m_pictureThumb->installEventFilter(this);
    m_pictureThumb->hide();
    if (m_textBox) {
        m_textBox->box()->installEventFilter(this);
    }
}

PictureAttachment::~PictureAttachment() {
    // A thumbnail never shown belongs to nobody else.
    if (m_pictureThumb != nullptr && m_pictureThumb->parent() == nullptr) {
        delete m_pictureThumb.data();
    }
}

bool PictureAttachment::keepsWidth() const {
    return m_textBox && !m_textBox->policy().widthFromScreen;
}

bool PictureAttachment::hasThumbnail() const {
    // The image alone is not enough: the thumbnail counts only while it has a parent, which
    // removePicture takes away.
    return !m_pictureThumb->image().isNull() && m_pictureThumb->parentWidget() != nullptr;
}

void PictureAttachment::showImagePicker() {
    if (!m_host->pictureAllowed()) {
        AlertManager::showWarningAlertWithText(qtTrId("NoPictureAllowed"), nullptr);
        return;
    }
    m_host->dismissKeyboardForPicture();
    // Without a camera there is nothing to choose between, so the library opens without a
    // question.
    if (!m_host->cameraAvailable()) {
        browsePictures();
        return;
    }
    ViewController* screen = m_host->pictureController();
    // "BrowsePictures" 0, "TakePicture" 1, "Cancel" 2.
    m_question = new ActionSheetHandle(qtTrId("TakePicture?"), this, qtTrId("Cancel"), QString(),
                                       {qtTrId("BrowsePictures"), qtTrId("TakePicture")});
    m_question->showInView(screen ? static_cast<QObject*>(screen->view()) : nullptr);
}

void PictureAttachment::clickedButtonAtIndex(ActionSheetHandle* actionSheet, int buttonIndex) {
    // An answer from a sheet that a later one has replaced is ignored, as is a second answer from
    // the same sheet, since m_question is cleared before acting.
    if (actionSheet != m_question) {
        return;
    }
    m_question = nullptr;
    responseToTakePictureQuestion(buttonIndex);
}

// An index other than 0 or 1 is taken as Cancel.
void PictureAttachment::responseToTakePictureQuestion(int index) {
    if (index == 1) {
        takePicture();
    } else if (index == 0) {
        browsePictures();
    } else {
        m_host->takePictureCancelled();
    }
}

void PictureAttachment::takePicture() {
    presentImagePicker(ImagePicker::SourceTypeCamera);
}

void PictureAttachment::browsePictures() {
    presentImagePicker(ImagePicker::SourceTypePhotoLibrary);
}

void PictureAttachment::presentImagePicker(ImagePicker::SourceType source) {
    ViewController* screen = m_host->pictureController();
    // A path left from an earlier pick would make a cancelled one look like a choice.
    m_chosenPath.clear();
    // The callback's image is ignored in favour of the path. Waiting one turn of the event loop
    // lets fileSelected store m_chosenPath first, and giving this as context drops the call if the
    // object is destroyed meanwhile.
    m_imagePicker =
        ImagePicker::pick(source, screen ? screen->view() : nullptr, this, [this](const QImage&) {
            // After the dialog has told its file, below.
            QTimer::singleShot(0, this, [this] { pickerAnswered(m_chosenPath); });
        });
    if (m_imagePicker && m_imagePicker->dialog()) {
        // The file is read here, scaled towards the box as it is read and turned upright, so
        // that a large photo is never refused for its size.
        connect(m_imagePicker->dialog(), &QFileDialog::fileSelected, this,
                [this](const QString& path) { m_chosenPath = path; });
    }
}

void PictureAttachment::pickerAnswered(const QString& path) {
    m_imagePicker = nullptr;
    if (path.isEmpty()) {
        imagePickerControllerDidCancel();
        return;
    }
    const QImage image =
        MirvoPictureManager::readPickedImage(path, QSize(kPictureSide, kPictureSide));
    if (image.isNull()) {
        // The attached picture stays as it was, and the host hears of neither a pick nor a cancel.
        AlertManager::showWarningAlertWithText(qtTrId("PictureUnreadable"), nullptr);
        return;
    }
    // Already scaled and re-encoded.
    m_host->setPicture(image);
    m_host->picturePicked();
}

void PictureAttachment::imagePickerControllerDidCancel() {
    m_host->imagePickerCancelled();
}

void PictureAttachment::didFinishPickingImage(const QImage& image) {
    if (image.isNull()) {
        return;
    }
    // An image handed over directly has not been through readPickedImage, so it is scaled here.
    m_host->setPicture(
        MirvoPictureManager::resizeImage(image, QSize(kPictureSide, kPictureSide), true));
    m_host->picturePicked();
}

void PictureAttachment::addPictureThumb(const QImage& image) {
    if (image.isNull() || !m_textBox) {
        return;
    }
    // Read before the thumbnail gets its new size, as the text view gave up the old width plus 5.
    const int before = hasThumbnail() ? int(std::trunc(m_pictureThumb->width() + 5)) : 0;
    m_pictureThumb->setParent(nullptr);
    const QImage thumb =
        MirvoPictureManager::resizeImage(image, QSize(kThumbnailSide, kThumbnailSide), true);
    m_pictureThumb->setImage(rounded(thumb, 15));
    m_pictureThumb->setGeometry(QRect(QPoint(5, 5), thumb.size()));
    // Changing the parent hides a widget, so show has to follow.
    m_pictureThumb->setParent(m_textBox->box());
    m_pictureThumb->show();
    m_textBox->setThumbnailSize(thumb.size());
    if (keepsWidth()) {
        // Replacing a picture must not shrink the text view twice.
        QWidget* view = m_textBox->textView();
        // A first thumbnail 50 wide takes 55 off; replacing it with one 38 wide gives 38 + 5 - 55
        // = -12, so the view widens by 12.
        view->resize(view->width() - (thumb.width() + 5 - before), view->height());
    }
    m_textBox->textViewDidChange();
}

void PictureAttachment::removePicture() {
    const bool had = hasThumbnail();
    const int freed = had ? m_pictureThumb->width() + 5 : 0;
    m_host->setPicture(QImage());
    m_pictureThumb->setImage(QPixmap());
    m_pictureThumb->hide();
    m_pictureThumb->setParent(nullptr);
    if (m_textBox) {
        m_textBox->setThumbnailSize(QSizeF());
        // Without a thumbnail nothing was taken from the width, so nothing is given back.
        if (keepsWidth() && had) {
            QWidget* view = m_textBox->textView();
            view->resize(view->width() + freed, view->height());
        }
        m_textBox->textViewDidChange();
    }
    ViewController* screen = m_host->pictureController();
    NavigationController* navigation = screen ? screen->navigationController() : nullptr;
    // When removal comes from the viewer's trash item, the viewer is on top and is popped; from
    // the screen itself there is nothing to pop.
    if (navigation && navigation->visibleViewController() != screen) {
        navigation->popToViewController(screen, true);
    }
}

void PictureAttachment::showPicture() {
    const QImage picture = m_host->picture();
    ViewController* screen = m_host->pictureController();
    if (picture.isNull() || !screen || !screen->navigationController()) {
        return;
    }
    m_viewer = new ViewController("PictureViewer");
    m_viewer->setTitle(qtTrId("Picture"));
    auto* image = new ImageView(QPixmap::fromImage(picture), m_viewer->view());
    image->setProperty("tag", kViewerImageTag);
    image->setObjectName("pictureView");
    const QSize size = MirvoPictureManager::scaledSize(picture.size(), QSize(320, 320), true);
    // Centred across 320: a picture 240 wide starts at 40.
    image->setGeometry(QRect(QPoint((320 - size.width()) / 2, 20), size));
    auto* trash = new BarButtonItem(BarButtonItem::SystemItemTrash, m_viewer);
    connect(trash, &BarButtonItem::triggered, this, [this] { removePicture(); });
    m_viewer->navigationItem()->setRightBarButtonItem(trash);
    screen->navigationController()->pushViewController(m_viewer, true);
}

bool PictureAttachment::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && hasThumbnail()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        // The watched widget is the box or the thumbnail inside it, so both kinds of press are
        // compared in the box's coordinates.
        const QPoint inBox = widget->mapTo(m_textBox->box(), mouse->position().toPoint());
        if (m_pictureThumb->geometry().contains(inBox)) {
            showPicture();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
