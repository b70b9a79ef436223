/*
 * Keeps a text view, the box behind it, the bar and the character counter in step with the text.
 * An edit is first put to shouldChangeText, which colours the counter; once the text has changed,
 * textViewDidChange updates the count, measures the text, lets ComposerGrowth::step compute the
 * frames and applies them. The height limit, screen width and thumbnail size are just stored by
 * their setters and take effect at the next textViewDidChange.
 */
#include "screens/blocks/textbox/ComposerTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>

#include <cmath>

#include "platform/ui/MirvoFonts.h"
#include "platform/ui/StyledView.h"
#include "platform/ui/TextView.h"

namespace {
// The inner margin of the text: one line stays within the single-line height, a second one
// passes it.
constexpr qreal kTextMargin = 8;
}  // namespace

ComposerTextBox::ComposerTextBox(QTextEdit* textView, QWidget* bar, QLabel* counterLabel,
                                 QWidget* counterView, const Policy& policy, QObject* parent)
    : QObject(parent),
      m_textView(textView),
      m_bar(bar),
      m_counterLabel(counterLabel),
      m_counterView(counterView),
      m_policy(policy) {
    m_box = new StyledView(bar);
    m_box->setObjectName("tvBox");
    m_box->setGeometry(34, 5, 240, 30);
    m_box->setAttribute(Qt::WA_TranslucentBackground);
    m_box->setStyles({ViewStyle::roundedRect(15), ViewStyle::solidFill(Qt::white),
                      ViewStyle::innerShadow(QColor(0, 0, 0, 128), 6, QPointF(1, 1)),
                      ViewStyle::solidBorder(QColor(31, 76, 9), 1)});
    m_box->show();
    if (m_textView) {
        // The text view lies on the box, on a clear background.
        m_textView->setParent(bar);
        m_textView->setFrameShape(QFrame::NoFrame);
        m_textView->viewport()->setAutoFillBackground(false);
        m_textView->setAttribute(Qt::WA_TranslucentBackground);
        m_textView->setStyleSheet("QTextEdit { background: transparent; }");
        m_textView->setAcceptRichText(false);
        m_textView->setFont(MirvoFonts::defaultTextViewFont());
        // This margin is part of the document size, so contentHeight includes 8 above and 8 below
        // the text.
        m_textView->document()->setDocumentMargin(kTextMargin);
        m_textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A text view that was already in the bar is older than the box and would lie beneath it.
        m_textView->raise();
        connect(m_textView->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this] { scrollViewDidScroll(); });
    }
}

void ComposerTextBox::setMaxLength(int maxLength) {
    m_maxLength = maxLength;
    updateCounterValue();
}

int ComposerTextBox::charactersLeft() const {
    // Without a text view the text counts as empty and the whole maximum is left.
    const QString text = m_textView ? m_textView->toPlainText() : QString();
    return ComposerTextRules::charactersLeft(text, m_maxLength, m_policy.specialCharacters);
}

void ComposerTextBox::updateCounterValue() {
    const int left = charactersLeft();
    // With a maximum of 160, a count of 158 stores 2; a count of 163 leaves that 2 in place while
    // the label goes blank.
    if (left >= 0) {
        m_leftChars = left;
    }
    if (m_counterLabel) {
        m_counterLabel->setText(ComposerTextRules::counterText(left));
    }
}

void ComposerTextBox::setCounterColor(bool red) {
    m_counterRed = red;
    if (m_counterLabel) {
        QPalette palette = m_counterLabel->palette();
        palette.setColor(QPalette::WindowText, red ? QColor(Qt::red) : QColor(Qt::white));
        m_counterLabel->setPalette(palette);
    }
}

ComposerTextRules::Edit ComposerTextBox::shouldChangeText(int location, int length,
                                                          const QString& replacement) {
    const QString text = m_textView ? m_textView->toPlainText() : QString();
    const ComposerTextRules::Edit edit = ComposerTextRules::checkEdit(
        text, location, length, replacement, m_maxLength, m_policy.specialCharacters);
    // Send leaves the colour as it was, since no character is inserted.
    if (edit == ComposerTextRules::Edit::Refuse) {
        setCounterColor(true);
    } else if (edit == ComposerTextRules::Edit::Accept) {
        setCounterColor(false);
    }
    return edit;
}

qreal ComposerTextBox::contentHeight() const {
    if (!m_textView) {
        return 0;
    }
    QTextDocument* document = m_textView->document();
    // Lays the document out again at the viewport's present width, so the view must have its new
    // width before this is called.
    document->setTextWidth(m_textView->viewport()->width());
    return std::ceil(document->documentLayout()->documentSize().height());
}

void ComposerTextBox::textViewDidChange() {
    updateCounterValue();
    if (!m_textView || !m_bar) {
        return;
    }
    ComposerGrowth::Input input;
    input.maxHeight = m_maxTVHeight;
    input.thumbnail = m_thumbnail;
    input.textWidth = m_policy.widthFromScreen
                          ? ComposerGrowth::composerTextWidth(m_screenWidth, m_thumbnail)
                          : m_textView->width();
    // Measured at the width the view is about to take.
    m_textView->resize(int(input.textWidth), m_textView->height());
    input.contentHeight = contentHeight();
    // The current frames are the starting point, so grow is relative to the previous step.
    input.box = m_box->geometry();
    input.bar = m_bar->geometry();
    const ComposerGrowth::Result result = ComposerGrowth::step(input);

    // Set before the geometry changes: that can move the scroll bar, and scrollViewDidScroll reads
    // this flag to decide whether to pull it back.
    m_scrolling = result.scrolling;
    m_textView->setVerticalScrollBarPolicy(m_scrolling ? Qt::ScrollBarAsNeeded
                                                       : Qt::ScrollBarAlwaysOff);
    if (auto* view = qobject_cast<TextView*>(m_textView.data())) {
        view->setScrollEnabled(m_scrolling);
    }
    m_textView->setGeometry(result.textView.toRect());
    scrollViewDidScroll();
    m_box->setGeometry(result.box.toRect());
    m_bar->setGeometry(result.bar.toRect());
    if (result.showCounter && m_counterView) {
        m_counterView->show();
    }
    // Emitted even when grow is 0, and after the widgets have their new frames.
    emit contentGaveWay(result.grow);
}

void ComposerTextBox::scrollViewDidScroll() {
    // Setting the value to 0 raises valueChanged and enters here again; the test for a value other
    // than 0 ends that.
    if (m_textView && !m_scrolling && m_textView->verticalScrollBar()->value() != 0) {
        m_textView->verticalScrollBar()->setValue(0);
    }
}
