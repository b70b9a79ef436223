#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>

class QFileDialog;
class QWidget;

// Picks a picture: from the photo library (a file dialog, opened without waiting); this
// machine has no camera. The answer comes later: the image, or a null image when cancelled.
class ImagePicker : public QObject {
    Q_OBJECT
public:
    enum SourceType { SourceTypePhotoLibrary = 0, SourceTypeCamera = 1 };
    using Done = std::function<void(const QImage& image)>;

    static bool isSourceTypeAvailable(SourceType type);

    // done runs once, and only while owner lives.
    static ImagePicker* pick(SourceType type, QWidget* parent, QObject* owner, Done done);

    QFileDialog* dialog() const { return m_dialog; }

private:
    ImagePicker(QWidget* parent, QObject* owner, Done done);
    void finish(const QImage& image);

    QFileDialog* m_dialog = nullptr;
    QPointer<QObject> m_owner;
    Done m_done;
};
