/*
 * Draws one message's text and bubble, holds its picture in a child view and sorts touches into
 * menu, picture and link actions. Measuring, drawing and link lookup share the same document
 * setup, so wrapping and click positions agree with what is painted. A touch begins by starting a
 * press timer unless it already led to the menu or the picture; its end opens a link only if none
 * of these happened. A picture has to be set before the text, because setText centres against the
 * picture's current height.
 */
#include "screens/conversation/MessageBalloon.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include "managers/MirvoPictureManager.h"
#include "platform/Pasteboard.h"
#include "platform/UrlOpener.h"
#include "platform/ui/Animator.h"
#include "platform/ui/EditMenu.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/MirvoFonts.h"
#include "platform/ui/Timers.h"
#include "screens/conversation/BalloonLayout.h"
#include "screens/conversation/MessageLinks.h"

namespace {
constexpr int kCornerRadius = 10;

void prepare(QTextDocument& document, const QString& text) {
    document.setDefaultFont(MirvoFonts::defaultBalloonFont());
    // Without a margin the document's origin is the text frame's top left corner, which painting
    // and linkAt both rely on.
    document.setDocumentMargin(0);
    document.setHtml(MessageLinks::html(text));
}

// The picture with rounded corners, as the handset clips its image view.
QPixmap rounded(const QImage& image) {
    QPixmap out(image.size());
    // A new pixmap's content is undefined, and the corners outside the clip path are never
    // painted.
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(image.size())), kCornerRadius, kCornerRadius);
    painter.setClipPath(path);
    painter.drawImage(0, 0, image);
    return out;
}
}  // namespace

MessageBalloon::MessageBalloon(QWidget* parent) : TouchView(parent) {
    setMouseTracking(true);
    prepare(m_document, QString());
}

QSize MessageBalloon::textSize(const QString& text, int width) {
    QTextDocument document;
    prepare(document, text);
    document.setTextWidth(width);
    // Short text shrinks the frame: an ideal width of 120.3 within 200 gives 121. Rounding up
    // keeps the last fraction of a pixel, and the result is at least 1 wide.
    const int ideal = int(std::ceil(document.idealWidth()));
    return QSize(qMin(width, qMax(1, ideal)), int(std::ceil(document.size().height())));
}

void MessageBalloon::setBubble(const StretchableImage& bubble) {
    m_bubble = bubble;
    update();
}

void MessageBalloon::setText(const QString& text, const QRect& frame) {
    m_text = text;
    prepare(m_document, text);
    // The spare pixel keeps text measured by textSize from wrapping again at its own rounded
    // width.
    m_document.setTextWidth(frame.width() + 1);
    m_msgFrame = BalloonLayout::centredText(frame, pictureHeight());
    update();
}

QRect MessageBalloon::bubbleFrame() const {
    return BalloonLayout::bubble(m_msgFrame);
}

void MessageBalloon::setPicture(const QImage& picture, const QPoint& position) {
    // A null picture changes nothing, so an earlier one stays in place.
    if (picture.isNull()) {
        return;
    }
    m_originalPicture = picture;
    const QImage shown = MirvoPictureManager::resizeImage(
        picture, QSize(BalloonLayout::kPictureBoxWidth, BalloonLayout::kPictureBoxHeight), true);
    if (m_pictureView == nullptr) {
        m_pictureView = new ImageView(this);
        m_pictureView->setObjectName("balloonPicture");
        m_pictureView->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_pictureView->setImage(rounded(shown));
    m_pictureView->setGeometry(QRect(position, shown.size()));
    m_pictureView->show();
}

int MessageBalloon::pictureHeight() const {
    return m_pictureView && !m_pictureView->image().isNull() ? m_pictureView->height() : 0;
}

void MessageBalloon::pictureFadeIn() {
    if (m_pictureView == nullptr) {
        return;
    }
    m_hiding = false;
    m_pictureView->show();
    Animator::fade(m_pictureView, 1.0, kFadeMs, this, [this](bool) {
        if (m_pictureView && !m_hiding) {
            m_pictureView->show();
        }
    });
}

void MessageBalloon::pictureFadeOut() {
    if (m_pictureView == nullptr) {
        return;
    }
    // Both fades check this flag when they finish, so a fade-out overtaken by a fade-in does not
    // hide the picture in the end.
    m_hiding = true;
    Animator::fade(m_pictureView, 0.0, kFadeMs, this, [this](bool) {
        if (m_pictureView && m_hiding) {
            m_pictureView->hide();
        }
    });
}

QUrl MessageBalloon::linkAt(const QPointF& point) const {
    const QString anchor =
        m_document.documentLayout()->anchorAt(point - QPointF(m_msgFrame.topLeft()));
    if (anchor.isEmpty()) {
        return QUrl();
    }
    // Strict parsing turns a malformed address into an invalid QUrl, which touchesEnded does not
    // open.
    return QUrl(anchor, QUrl::StrictMode);
}

void MessageBalloon::showEditMenu() {
    // An open menu is closed before another replaces it in m_menu.
    if (m_menu) {
        m_menu->close();
    }
    setFocus(Qt::OtherFocusReason);
    m_menu = EditMenu::showCopyMenu(this, m_msgFrame.center(), [this] { copy(); });
}

void MessageBalloon::copy() {
    Pasteboard::setString(m_text);
}

void MessageBalloon::touchesBegan(const Touch& touch) {
    stopPressTimer();
    // Despite its name the flag marks a touch that has been used up, by the menu or by the
    // picture, so that touchesEnded does not open a link as well.
    m_pressOpenedMenu = false;
    if (touch.tapCount == 2) {
        showEditMenu();
        m_pressOpenedMenu = true;
        return;
    }
    if (m_pictureView && m_pictureView->isVisible() &&
        m_pictureView->geometry().contains(touch.location.toPoint())) {
        emit pictureTouched(m_originalPicture);
        m_pressOpenedMenu = true;
        return;
    }
    // The timer fires only while the touch lasts, as its end or cancellation stops it.
    m_touchTimer = Timers::singleShot(kPressMs, this, [this] {
        m_pressOpenedMenu = true;
        showEditMenu();
    });
}

void MessageBalloon::touchesEnded(const Touch& touch) {
    stopPressTimer();
    // A press of 400 ms or more has already shown the menu, and the second tap of a double tap
    // arrives with a count of 2; neither may follow a link.
    if (m_pressOpenedMenu || touch.tapCount != 1) {
        return;
    }
    // Only a click on an address opens it; nothing is ever opened on its own.
    const QUrl link = linkAt(touch.location);
    if (link.isValid() && !link.isEmpty()) {
        UrlOpener::openURL(link);
    }
}

void MessageBalloon::touchesCancelled() {
    stopPressTimer();
}

void MessageBalloon::stopPressTimer() {
    // The guarded pointer is null once the timer has been deleted, so stopping twice does no harm.
    if (m_touchTimer) {
        m_touchTimer->stop();
        m_touchTimer->deleteLater();
    }
    m_touchTimer = nullptr;
}

void MessageBalloon::contextMenuEvent(QContextMenuEvent* event) {
    stopPressTimer();
    // Marks the touch as used, so that a release after the right click opens no link.
    m_pressOpenedMenu = true;
    showEditMenu();
    event->accept();
}

void MessageBalloon::mouseMoveEvent(QMouseEvent* event) {
    setCursor(linkAt(event->position()).isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    TouchView::mouseMoveEvent(event);
}

void MessageBalloon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The bubble is drawn in the balloon's coordinates, before the painter moves to the text's
    // corner; the text then goes on top of it.
    m_bubble.draw(&painter, bubbleFrame());
    painter.translate(m_msgFrame.topLeft());
    m_document.drawContents(&painter);
}
