#pragma once

#include <QFont>
#include <QPointer>
#include <QString>

#include "model/Message.h"
#include "platform/DelegateRef.h"
#include "platform/ui/TextViewDelegate.h"
#include "platform/ui/ViewController.h"
#include "screens/composer/TextComposerTable.h"

class MirvoTextView;
class TextComposerCell;

// The earlier text-entry row's controller: a text view for the message's content that grows
// with its lines and keeps the table scrolled to the cursor. Kept for interface files that
// name it; the composer uses the shared text box instead.
class TextComposer : public ViewController, public TextViewDelegate {
    Q_OBJECT
public:
    static constexpr qreal kLineWidth = 297;
    static constexpr qreal kMinLineHeight = 21;
    static constexpr qreal kExtraHeight = 77;
    static constexpr qreal kMinViewHeight = 366;

    // The height of the lines above and at the cursor, and where the table scrolls to.
    struct Measure {
        qreal viewHeight = 0;
        qreal cursorHeight = 0;
        qreal cursorY = 0;
    };
    // Each line (split at "\n") word-wrapped at 297 in the font, at least 21 high. The view
    // is their sum + 77, at least 366; the cursor's y is the height up to the first line whose
    // running count (each line's length + 1) reaches the cursor, + 120, else 80.
    static Measure measure(const QString& text, const QFont& font, int cursorPos);

    explicit TextComposer(const QString& nibName = QString(), QObject* parent = nullptr);

    void setMsg(const MessagePtr& message) { m_msg = message; }
    MessagePtr msg() const { return m_msg; }
    void setParentResponder(TextComposerTable* table);
    void setParentCell(TextComposerCell* cell) { m_parentCell = cell; }
    TextComposerCell* parentCell() const { return m_parentCell; }
    MirvoTextView* textView();

    int textLength();
    qreal viewHeight();
    qreal cursorY();
    int cursorPos() const { return m_cursorPos; }
    qreal cursorHeight() const { return m_cursorHeight; }
    bool editing() const { return m_editing; }
    bool reloading() const { return m_reloading; }
    // The service's limit of the message (0 without an account).
    int maxLength() const;

    void enableKeyboard();
    void dismissKeyboard();
    void deleteMessageText();

    void viewWillAppear(bool animated) override;

    bool textViewShouldBeginEditing(TextView* textView) override;
    bool shouldChangeTextInRange(TextView* textView, const TextRange& range,
                                 const QString& text) override;
    void textViewDidEndEditing(TextView* textView) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QFont measureFont();

    QPointer<MirvoTextView> m_textView;
    DelegateRef<TextComposerTable> m_parentResponder;
    QPointer<TextComposerCell> m_parentCell;
    MessagePtr m_msg;
    bool m_editing = false;
    bool m_editingJustStarted = false;
    bool m_reloading = false;
    int m_cursorPos = 0;
    qreal m_cursorHeight = 0;
};
