#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// Shows an image stretched over its frame. Images by name come from the bundle resources
// folder and are loaded once.
class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);
    explicit ImageView(const QPixmap& image, QWidget* parent = nullptr);

    // A null pixmap when the bundle has no such image.
    static QPixmap imageNamed(const QString& name);

    QPixmap image() const { return m_image; }
    void setImage(const QPixmap& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_image;
};
