/*
 * Builds one conversation row from a message and animates it. The constructor creates the child
 * widgets and measures them through layoutBalloon; setBalloonFrame then places the row, measuring
 * again only when the width differs. Edit mode has two separate parts, the balloon's shift
 * (m_editMode) and the check box (m_checkboxShown), each switched by its own calls. A deleted row
 * slides away and then destroys itself, so its owner must not keep using the pointer.
 */
#include "screens/conversation/UserMessage.h"

#include <QLocale>

#include "managers/MirvoPictureManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/MirvoFonts.h"
#include "platform/ui/Timers.h"
#include "screens/conversation/BalloonLayout.h"
#include "screens/conversation/MessageBalloon.h"

namespace {
// Loaded once for every row.
struct RowImages {
    StretchableImage sent;
    StretchableImage received;
    QIcon empty;
    QIcon checked;
};

// Loaded on the first call, not at program start, because Qt needs its application object before
// pixmaps can be made. The values fill RowImages by position, so their order must match the
// struct's.
const RowImages& images() {
    static const RowImages loaded{
        StretchableImage(ImageView::imageNamed("inbox.png"), 24, 14),
        StretchableImage(ImageView::imageNamed("outbox.png"), 24, 14),
        QIcon(ImageView::imageNamed("edit_empty.png")),
        QIcon(ImageView::imageNamed("edit_checked.png")),
    };
    return loaded;
}
}  // namespace

QString UserMessage::dateText(const QDateTime& date) {
    // Converted before it is split into date and time, since the day itself can change: 23:30 UTC
    // reads as 00:30 of the next day at UTC+1.
    const QDateTime local = date.toLocalTime();
    const QLocale locale;
    return locale.toString(local.date(), QLocale::LongFormat) + " " +
           locale.toString(local.time(), QLocale::ShortFormat);
}

// A null message is allowed: it gives a row with the received bubble, no date and empty text.
UserMessage::UserMessage(const MessagePtr& message, bool showDate, int width, QWidget* parent)
    : QWidget(parent), m_msg(message), m_showDate(showDate) {
    m_balloon = new MessageBalloon(this);
    m_balloon->setBubble(message && message->type() == MessageTypeSent ? images().sent
                                                                       : images().received);
    if (m_showDate && message) {
        m_dateString = dateText(message->date());
        m_dateLbl = new QLabel(m_dateString, this);
        m_dateLbl->setTextFormat(Qt::PlainText);
        m_dateLbl->setAlignment(Qt::AlignCenter);
        m_dateLbl->setFont(MirvoFonts::boldBalloonFont());
        m_dateLbl->setStyleSheet("color: #555555; background: transparent;");
    }
    m_checkbox = new QPushButton(this);
    m_checkbox->setObjectName("checkbox");
    m_checkbox->setFlat(true);
    m_checkbox->setIcon(images().empty);
    m_checkbox->setIconSize(QSize(kCheckboxSide, kCheckboxSide));
    m_checkbox->setStyleSheet("border: none; background: transparent;");
    m_checkbox->hide();
    connect(m_checkbox, &QPushButton::clicked, this, [this] { checkBalloon(); });
    // Must come before layoutBalloon, which looks at the decoded picture to choose the text width
    // and the row's height. A picture already decoded is not decoded again.
    if (message && message->picture().isNull() && !message->base64Picture().isEmpty()) {
        message->decodePicture();
    }
    layoutBalloon(width);
}

// Measures the text and the scaled picture, lets BalloonLayout combine them, and keeps the
// resulting height. It does not move the row; setBalloonFrame does that from m_height.
void UserMessage::layoutBalloon(int width) {
    m_width = width;
    const bool picture = m_msg && !m_msg->picture().isNull();
    const QString text = m_msg ? m_msg->content() : QString();
    const QSize textSize = MessageBalloon::textSize(
        text, picture ? BalloonLayout::kTextWidthWithPicture : BalloonLayout::kTextWidth);
    QSize pictureSize;
    if (picture) {
        pictureSize = MirvoPictureManager::scaledSize(
            m_msg->picture().size(),
            QSize(BalloonLayout::kPictureBoxWidth, BalloonLayout::kPictureBoxHeight), true);
    }
    const bool sent = m_msg && m_msg->type() == MessageTypeSent;
    const BalloonLayout::Row row =
        BalloonLayout::row(sent, textSize, pictureSize, m_showDate, width);
    if (picture) {
        m_balloon->setPicture(m_msg->picture(), row.picture);
    }
    m_balloon->setText(text, row.text);
    m_height = row.height;
}

void UserMessage::setBalloonFrame(int y, int width) {
    // A new width can wrap the text differently and change m_height, so this comes before any
    // geometry is set.
    if (width != m_width) {
        layoutBalloon(width);
    }
    setGeometry(0, y, width, m_height);
    if (m_dateLbl) {
        m_dateLbl->setGeometry(0, 2, width, BalloonLayout::kDateRowHeight);
    }
    // Takes the edit shift into account, so placing a row again during edit mode does not push its
    // balloon back under the check box.
    const int shift = m_editMode ? BalloonLayout::kEditShift : 0;
    m_balloon->setGeometry(shift, 0, width, m_height);
    const int boxHeight = kCheckboxSide;
    // Centred in the row's height, and 15 lower when a date row takes up the top: a row 90 high
    // puts the box at 30 without a date and at 45 with one.
    m_checkbox->setGeometry(5, (m_height - boxHeight) / 2 + (m_showDate ? 15 : 0), kCheckboxSide,
                            boxHeight);
}

void UserMessage::showCheckbox() {
    m_checkboxShown = true;
    // Each time the check boxes appear the row starts unselected, whatever was ticked before.
    setSelectedBalloon(false);
    m_checkbox->show();
    m_checkbox->raise();
    Animator::setOpacity(m_checkbox, 0.0);
    Animator::fade(m_checkbox, 1.0, kFadeMs, this);
    m_balloon->pictureFadeOut();
}

void UserMessage::hideCheckbox() {
    m_checkboxShown = false;
    Animator::fade(m_checkbox, 0.0, kFadeMs, this, [this](bool) {
        // showCheckbox may have been called again during the fade; the flag then keeps the box
        // from being hidden by the older fade's end.
        if (!m_checkboxShown) {
            m_checkbox->hide();
        }
    });
    m_balloon->pictureFadeIn();
}

// Moves only the balloon inside the row. It flips the state on each call, so calls must come in
// pairs to return the balloon to 0.
void UserMessage::toggleAnimation() {
    m_editMode = !m_editMode;
    const int x = m_editMode ? BalloonLayout::kEditShift : 0;
    Animator::moveTo(m_balloon, QPoint(x, 0), kSlideMs, this);
}

// The target is counted from where the row is at the call, as in slideUp: from y 200, a distance
// of 60 ends at 260.
void UserMessage::slideDown(int distance) {
    Animator::moveTo(this, pos() + QPoint(0, distance), kSlideMs, this);
}

void UserMessage::slideUp(int distance) {
    Animator::moveTo(this, pos() - QPoint(0, distance), kSlideMs, this);
}

void UserMessage::startDeleteAnimation() {
    // Set at once, so the owner can tell a leaving row from the others while it is still sliding.
    m_deleting = true;
    Animator::moveTo(this, QPoint(320, y()), kSlideMs, this, [this](bool) { deleteLater(); });
}

void UserMessage::checkBalloon() {
    setSelectedBalloon(!m_selected);
}

// The flag and the icon change together here; setting m_selected elsewhere would leave the wrong
// icon.
void UserMessage::setSelectedBalloon(bool selected) {
    m_selected = selected;
    m_checkbox->setIcon(selected ? images().checked : images().empty);
}

void UserMessage::fadeIn() {
    Animator::setOpacity(this, 0.0);
    // The row's opacity effect goes when the fade ends: the check box fades with an effect of
    // its own, which does not draw inside another.
    Animator::fade(this, 1.0, kFadeMs, this, [this](bool) {
        // Put off to the next turn of the event loop, because the fade that uses the effect is
        // still finishing when this callback runs.
        Timers::singleShot(0, this, [this] { setGraphicsEffect(nullptr); });
    });
}
