/*
 * Edits a message's text in a view sized by measuring its lines, and reports edits to the table
 * around it. Editing starts in textViewShouldBeginEditing(), which has the cell ask for focus;
 * each change then moves the scroll position, is checked against the limit and updates the
 * counter. The text goes back into the message only when editing ends or the text is deleted. The
 * table, cell and message may each be absent, and their steps are then skipped.
 */
#include "screens/composer/TextComposer.h"

#include <QFontMetricsF>

#include "model/Account.h"
#include "model/Service.h"
#include "screens/composer/MirvoTextView.h"
#include "screens/composer/TextComposerCell.h"

// Example with lines no higher than 21: "ab\ncd" with the cursor at 4 counts 3, then 6, so the
// second line reaches it; cursorHeight is 42, cursorY 162 and viewHeight stays 366. The view
// starts to grow once the lines add up to more than 289.
TextComposer::Measure TextComposer::measure(const QString& text, const QFont& font, int cursorPos) {
    const QFontMetricsF metrics(font);
    Measure result;
    qreal sum = 0;
    int count = 0;
    bool reached = false;
    for (const QString& line : text.split('\n')) {
        const QRectF box = metrics.boundingRect(QRectF(0, 0, kLineWidth, 1e6),
                                                Qt::TextWordWrap | Qt::AlignLeft, line);
        sum += qMax(kMinLineHeight, box.height());
        count += int(line.size()) + 1;
        if (!reached && count >= cursorPos) {
            reached = true;
            result.cursorHeight = sum;
        }
    }
    result.viewHeight = qMax(kMinViewHeight, sum + kExtraHeight);
    result.cursorY = reached ? result.cursorHeight + 120 : 80;
    return result;
}

TextComposer::TextComposer(const QString& nibName, QObject* parent)
    : ViewController(nibName, parent) {}

void TextComposer::loadView() {
    auto* root = new QWidget;
    root->resize(320, kMinViewHeight);
    m_textView = new MirvoTextView(root);
    m_textView->setGeometry(10, 0, 300, kMinViewHeight);
    m_textView->setDelegate(this);
    setView(root);
}

void TextComposer::viewDidLoad() {
    // The table may have been set before the view was loaded, when setParentResponder() had no
    // text view to pass it to.
    m_textView->setParentResponder(m_parentResponder.get());
    m_editing = false;
    m_editingJustStarted = false;
    m_reloading = false;
    m_cursorPos = 0;
    m_cursorHeight = 0;
}

MirvoTextView* TextComposer::textView() {
    // Asking for the view loads it, which is what creates m_textView.
    view();
    return m_textView;
}

void TextComposer::setParentResponder(TextComposerTable* table) {
    m_parentResponder = table;
    if (m_textView) {
        m_textView->setParentResponder(table);
    }
}

int TextComposer::maxLength() const {
    const AccountPtr account = m_msg ? m_msg->account() : nullptr;
    return account && account->service() ? account->service()->maxLength() : 0;
}

int TextComposer::textLength() {
    return int(textView()->text().size());
}

QFont TextComposer::measureFont() {
    if (textView()->text().isEmpty()) {
        QFont font("Helvetica");
        font.setPixelSize(17);
        return font;
    }
    return textView()->font();
}

qreal TextComposer::viewHeight() {
    const Measure measured = measure(textView()->text(), measureFont(), m_cursorPos);
    m_cursorHeight = measured.cursorHeight;
    return measured.viewHeight;
}

qreal TextComposer::cursorY() {
    const Measure measured = measure(textView()->text(), measureFont(), m_cursorPos);
    // A reached cursor gives at least 141, so 80 can only mean that no line reached it; the last
    // known cursor height is then kept.
    if (measured.cursorY != 80) {
        m_cursorHeight = measured.cursorHeight;
    }
    return measured.cursorY;
}

void TextComposer::viewWillAppear(bool) {
    QWidget* root = view();
    root->resize(root->width(), int(viewHeight()));
    m_textView->resize(m_textView->width(), root->height());
    m_textView->setText(m_msg ? m_msg->content() : QString());
}

void TextComposer::enableKeyboard() {
    m_editing = true;
    if (TextComposerTable* table = m_parentResponder.get()) {
        table->updateCounterValue(maxLength() - textLength());
    }
    if (m_parentCell) {
        m_parentCell->requestFocus();
    }
}

void TextComposer::dismissKeyboard() {
    textView()->resignFirstResponder();
}

void TextComposer::deleteMessageText() {
    textView()->setText(QString());
    if (m_msg) {
        m_msg->setContent(QString());
    }
}

bool TextComposer::textViewShouldBeginEditing(TextView*) {
    // Sentence capitalisation is the keyboard's; a desktop keyboard types what it types.
    if (!m_editing) {
        m_editingJustStarted = true;
        enableKeyboard();
    }
    return true;
}

bool TextComposer::shouldChangeTextInRange(TextView*, const TextRange& range, const QString& text) {
    m_reloading = false;
    // The text view still holds the old text here, so the scroll follows the end of the replaced
    // range, even for an edit refused below.
    m_cursorPos = range.location + range.length;
    if (TextComposerTable* table = m_parentResponder.get()) {
        table->scrollTo(cursorY());
    }
    // Replacing 5 of 100 characters by 10 gives 105, which is refused under a limit of 104.
    // Without an account the limit is 0, so every net addition is refused.
    const int newLength = textLength() - range.length + int(text.size());
    // Only an addition past the limit is refused; deleting is always possible.
    if (int(text.size()) > range.length && newLength > maxLength()) {
        return false;
    }
    if (TextComposerTable* table = m_parentResponder.get()) {
        table->updateCounterValue(maxLength() - newLength);
    }
    return true;
}

void TextComposer::textViewDidEndEditing(TextView*) {
    if (m_msg) {
        m_msg->setContent(textView()->text());
    }
    m_editing = false;
}
