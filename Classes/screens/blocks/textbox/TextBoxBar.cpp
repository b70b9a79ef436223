/*
 * Builds the bottom bar with its text view, counter and two buttons, and stands between the text
 * view and ComposerTextBox. As the text view's delegate it asks the text box whether an edit may
 * go in, and after the change it runs the growth step, which resizes the bar. Typing and the start
 * and end of editing go out as signals. bottomOn finds the edge above the keyboard, and layout
 * places the bar on such an edge.
 */
#include "screens/blocks/textbox/TextBoxBar.h"

#include <QLabel>
#include <QPushButton>

#include "platform/ui/PhoneWindow.h"
#include "platform/ui/StyledView.h"
#include "platform/ui/TextView.h"
#include "screens/blocks/textbox/ComposerGrowth.h"

TextBoxBar::TextBoxBar(QWidget* screen, const ComposerTextBox::Policy& policy, QObject* parent)
    : QObject(parent) {
    m_bar = new QWidget(screen);
    m_bar->setObjectName("tvView");
    m_bar->setAttribute(Qt::WA_StyledBackground);
    m_bar->setStyleSheet("#tvView { background: #9aa9bd; }");
    m_bar->resize(320, kHeight);
    m_counterView = new QWidget(m_bar);
    // Stays hidden, label included, until a growth step makes the bar tall enough for it.
    m_counterView->hide();
    m_counterLabel = new QLabel(m_counterView);
    m_counterLabel->setTextFormat(Qt::PlainText);
    m_counterLabel->setAlignment(Qt::AlignCenter);
    m_textView = new TextView(m_bar);
    m_textView->setObjectName("msgTv");
    m_textView->setDelegate(this);
    // Return sends in every screen that has the bar.
    m_textView->setReturnKeyTitle(qtTrId("Send"));
    m_sendButton = new QPushButton(qtTrId("Send"), m_bar);
    m_sendButton->setObjectName("sendBtn");
    m_sendButton->setStyleSheet("font-size: 10px; font-weight: bold;");
    connect(m_sendButton, &QPushButton::clicked, this, &TextBoxBar::sendTouched);
    m_textBox = new ComposerTextBox(m_textView, m_bar, m_counterLabel, m_counterView, policy, this);
    m_textView->raise();
    m_pictureButton = new QPushButton("+", m_bar);
    m_pictureButton->setObjectName("pictureBtn");
    m_pictureButton->setStyleSheet("font-size: 18px; font-weight: bold;");
    connect(m_pictureButton, &QPushButton::clicked, this, &TextBoxBar::pictureTouched);
    // The bar's buttons leave the keyboard with the text, as the handset's do: a press that
    // took the focus would drop the keyboard and move the bar from under the pointer.
    m_sendButton->setFocusPolicy(Qt::NoFocus);
    m_pictureButton->setFocusPolicy(Qt::NoFocus);
}

int TextBoxBar::bottomOn(const QWidget* screen, int orientation) {
    const PhoneWindow* window = PhoneWindow::instance();
    const int keyboard =
        window && window->isKeyboardUp() ? PhoneWindow::keyboardHeightFor(orientation) : 0;
    // Never less than kHeight, so a bar of minimum height does not start above the screen's top
    // edge.
    return qMax(kHeight, screen->height() - keyboard);
}

int TextBoxBar::layout(int width, int bottom, bool landscape) {
    // A grown bar keeps its height, and its top is found from the given bottom.
    const int height = qMax(kHeight, m_bar->height());
    m_bar->setGeometry(0, bottom - height, width, height);
    // A 30-high button at height - 35 ends 5 above the bar's bottom, whatever the bar's height.
    m_sendButton->setGeometry(width - 42, height - 35, 40, 30);
    m_pictureButton->setGeometry(4, height - 35, 28, 30);
    m_counterView->setGeometry(width - 42, 2, 40, 16);
    m_counterLabel->resize(40, 16);
    // Right of the thumbnail while a picture is attached, as the growth step places it.
    const QSizeF thumbnail = m_textBox->thumbnailSize();
    const int shift = thumbnail.isEmpty() ? 0 : int(thumbnail.width()) + 5;
    // At width 320 the text runs from 40 to 280; a thumbnail 50 wide moves the start to 95 and
    // cuts the width to 185, so the end stays at 280.
    m_textView->setGeometry(40 + shift, 1, int(ComposerGrowth::composerTextWidth(width, thumbnail)),
                            height - 2);
    // The box spans what the buttons leave, 240 in portrait and wider in landscape.
    QWidget* box = m_textBox->box();
    box->resize(width - 80, box->height());
    // Stored for the next growth step; layout does not run one.
    m_textBox->setScreenWidth(width);
    m_textBox->setMaxTVHeight(landscape ? kLandscapeMaxTVHeight : kPortraitMaxTVHeight);
    return height;
}

bool TextBoxBar::shouldChangeTextInRange(TextView*, const TextRange& range, const QString& text) {
    switch (m_textBox->shouldChangeText(range, text)) {
        case ComposerTextRules::Edit::Send:
            // The signal carries the text with the break put in place of the given range, while
            // the view keeps its text unchanged.
            emit returnTyped(ComposerTextRules::editedText(m_textView->text(), range.location,
                                                           range.length, text));
            return false;
        case ComposerTextRules::Edit::Refuse:
            return false;
        case ComposerTextRules::Edit::Accept:
            break;
    }
    return true;
}

void TextBoxBar::textViewDidChange(TextView*) {
    // Goes out before the growth step, so directly connected listeners still see the old bar
    // height and leftChars.
    emit textEdited();
    m_textBox->textViewDidChange();
}

void TextBoxBar::textViewDidBeginEditing(TextView*) {
    emit editingBegan();
}

void TextBoxBar::textViewDidEndEditing(TextView*) {
    emit editingEnded();
}
