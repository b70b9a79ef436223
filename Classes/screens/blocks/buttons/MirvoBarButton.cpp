/*
 * Builds a bar button from stacked children: dark ground, image, caption and a shade for the
 * pressed state. A press shows the shade; a release hides it and runs the action if the target
 * still exists, while a cancel only hides it. The constructor that takes a frame makes no
 * children, so image and caption may be null and the shade is then made at the first press.
 */
#include "screens/blocks/buttons/MirvoBarButton.h"

#include "platform/ui/MirvoFonts.h"

namespace {
// Makes a flat black child with an alpha out of 255: 51 is 20 percent, 77 about 30. It lets
// touches through, so they reach the button beneath it.
QWidget* shade(QWidget* parent, int alpha) {
    auto* view = new QWidget(parent);
    view->setAttribute(Qt::WA_StyledBackground);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->setStyleSheet(QString("background: rgba(0, 0, 0, %1);").arg(alpha));
    return view;
}
}  // namespace

MirvoBarButton::MirvoBarButton(const QRect& frame, QWidget* parent) : TouchView(parent) {
    setGeometry(frame);
    captionColor();
}

MirvoBarButton::MirvoBarButton(const QString& imageName, const QString& text, QWidget* parent)
    : MirvoBarButton(QRect(0, 0, kWidth, kHeight), parent) {
    // Children stack in the order they are made, so the ground has to come before the image and
    // the caption.
    m_bgView = shade(this, 51);
    m_bgView->setGeometry(rect());
    m_backgroundImage = new ImageView(ImageView::imageNamed(imageName), this);
    m_backgroundImage->setGeometry(0, 0, kWidth, kHeight);
    m_text = new QLabel(this);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setGeometry(0, 30, kWidth, 20);
    m_text->setAlignment(Qt::AlignCenter);
    QFont font(MirvoFonts::systemFamily());
    font.setPixelSize(10);
    m_text->setFont(font);
    const QColor caption = captionColor();
    m_text->setStyleSheet(QString("color: rgb(%1, %2, %3); background: transparent;")
                              .arg(QString::number(caption.red()), QString::number(caption.green()),
                                   QString::number(caption.blue())));
    m_text->setText(text);
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_overlay = shade(this, 77);
    m_overlay->hide();
}

QColor MirvoBarButton::captionColor() {
    return QColor::fromRgbF(190 / 255.0, 225 / 255.0, 174 / 255.0, 1.0);
}

void MirvoBarButton::setPosition(const QPoint& point) {
    // Sets the size too: a button made with another frame becomes 60 x 48 here.
    setGeometry(QRect(point, QSize(kWidth, kHeight)));
}

void MirvoBarButton::setTarget(QObject* target, std::function<void()> action) {
    // The target is not called itself; it only decides whether the action may still run.
    m_target = target;
    m_action = std::move(action);
}

void MirvoBarButton::setText(QLabel* text) {
    m_text = text;
}

void MirvoBarButton::setBackgroundImage(ImageView* image) {
    m_backgroundImage = image;
}

void MirvoBarButton::touchesBegan(const Touch&) {
    if (m_overlay == nullptr) {
        m_overlay = shade(this, 77);
    }
    // Fitted at each press, since the shade does not follow a change of the button's size by
    // itself.
    m_overlay->setGeometry(rect());
    m_overlay->show();
    m_overlay->raise();
}

void MirvoBarButton::removeOverlay() {
    if (m_overlay != nullptr) {
        m_overlay->hide();
    }
}

void MirvoBarButton::touchesEnded(const Touch&) {
    removeOverlay();
    // The QPointer turns null when the target is destroyed, so an action that uses the target does
    // not run after it has gone. A button without a target does nothing either.
    if (m_target != nullptr && m_action) {
        m_action();
    }
}

void MirvoBarButton::touchesCancelled() {
    removeOverlay();
}
