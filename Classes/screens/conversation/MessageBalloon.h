#pragma once

#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QTextDocument>
#include <QUrl>

#include "platform/ui/StretchableImage.h"
#include "platform/ui/TouchView.h"

class ImageView;

class QTimer;

// The drawn part of one conversation row: the text in its stretchable bubble, the picture
// beside it, the Copy menu (double tap, a 0.4 s press or a right click) and links that open
// only when clicked. The text is laid out as plain text; only the addresses found in it are
// links.
class MessageBalloon : public TouchView {
    Q_OBJECT
public:
    static constexpr int kPressMs = 400;
    static constexpr int kFadeMs = 600;

    explicit MessageBalloon(QWidget* parent = nullptr);

    // The size the text takes when wrapped within that width, in the balloon font.
    static QSize textSize(const QString& text, int width);

    void setBubble(const StretchableImage& bubble);
    // The text at that frame; beside a taller picture it moves down to be centred.
    void setText(const QString& text, const QRect& frame);
    QString text() const { return m_text; }
    QRect msgFrame() const { return m_msgFrame; }
    QRect bubbleFrame() const;
    // The picture fitted into 100 x 150 at that point; the original is kept for the viewer.
    void setPicture(const QImage& picture, const QPoint& position);
    int pictureHeight() const;
    ImageView* pictureView() const { return m_pictureView; }
    QImage originalPicture() const { return m_originalPicture; }
    void pictureFadeIn();
    void pictureFadeOut();

    // The address under a point of the balloon, empty when there is none.
    QUrl linkAt(const QPointF& point) const;
    // The menu with Copy, while it is open.
    QMenu* editMenu() const { return m_menu; }
    void showEditMenu();
    // Copy: the whole text as plain text.
    void copy();

    void touchesBegan(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled() override;

signals:
    void pictureTouched(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void stopPressTimer();

    StretchableImage m_bubble;
    QString m_text;
    QRect m_msgFrame;
    QTextDocument m_document;
    ImageView* m_pictureView = nullptr;
    QImage m_originalPicture;
    QPointer<QTimer> m_touchTimer;
    QPointer<QMenu> m_menu;
    bool m_hiding = false;
    bool m_pressOpenedMenu = false;
};
