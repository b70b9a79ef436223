/*
 * Draws an arrow-shaped button from layered styles, with a caption label and a dark overlay of the
 * same outline as children. A press shows the overlay, a release or cancel hides it, and only the
 * release goes on to the delegate.
 */
#include "screens/blocks/buttons/MirvoBackButton.h"

#include "platform/ui/MirvoFonts.h"

namespace {
// The caption's style sheet repeats this green as rgb(35, 106, 0); change both together.
const QColor kGreen = QColor::fromRgbF(35 / 255.0, 106 / 255.0, 0.0);

ViewStyle arrow() {
    return ViewStyle::roundedLeftArrow(5);
}

ViewStyle shadow() {
    return ViewStyle::dropShadow(QColor::fromRgbF(0, 0, 0, 0.3), 1, QPointF(0, 1));
}
}  // namespace

MirvoBackButton::MirvoBackButton(const QRect& frame, QWidget* parent) : StyledView(parent) {
    setGeometry(frame);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyles({arrow(), shadow(),
               ViewStyle::verticalGradient(Qt::white,
                                           QColor::fromRgbF(216 / 255.0, 221 / 255.0, 231 / 255.0)),
               ViewStyle::solidBorder(kGreen, 1)});

    m_label = new QLabel(this);
    m_label->setTextFormat(Qt::PlainText);
    // Starts 5 from the left and ends 4 above the bottom: a frame of 60 x 30 gives a label of 55 x
    // 26.
    m_label->setGeometry(5, 0, frame.width() - 5, frame.height() - 4);
    QFont bold(MirvoFonts::systemFamily());
    bold.setPixelSize(15);
    bold.setBold(true);
    m_label->setFont(bold);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet("color: rgb(35, 106, 0); background: transparent;");
    // Without this the label would be the target of touches that land on the caption, instead of
    // the button.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_overlay = new StyledView(this);
    m_overlay->setGeometry(0, 0, frame.width(), frame.height());
    // Uses the button's own arrow and shadow, so the shade covers the same outline. Equal colours
    // at both ends make the gradient a flat black at 30 percent.
    m_overlay->setStyles({arrow(), shadow(),
                          ViewStyle::verticalGradient(QColor::fromRgbF(0, 0, 0, 0.3),
                                                      QColor::fromRgbF(0, 0, 0, 0.3))});
    m_overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_overlay->hide();
    m_overlay->raise();
}

void MirvoBackButton::setLabel(QLabel* label) {
    m_label = label;
}

void MirvoBackButton::touchesBegan(const Touch&) {
    m_overlay->show();
    m_overlay->raise();
}

void MirvoBackButton::touchesEnded(const Touch&) {
    // Hidden before the delegate is called, so the pressed look does not depend on what the
    // delegate does.
    m_overlay->hide();
    if (MirvoBackButtonDelegate* delegate = m_delegate.get()) {
        delegate->buttonTouched(this);
    }
}

void MirvoBackButton::touchesCancelled() {
    m_overlay->hide();
}
