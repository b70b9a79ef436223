#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QStringList>
#include <QTextEdit>

#include "platform/ui/TextRange.h"
#include "screens/blocks/textbox/ComposerGrowth.h"
#include "screens/blocks/textbox/ComposerTextRules.h"

class StyledView;

// The growing message text box of the conversation, composer and social screens: a text view
// over a rounded box in the bottom bar, growing with the text up to a limit and then
// scrolling, the bar growing upward, and a counter of the characters left. The widgets (the
// text view, the bar, the counter and its view) are the text-box bar's, which forwards the
// text view's callbacks here; what differs between the screens is the policy.
class ComposerTextBox : public QObject {
    Q_OBJECT
public:
    struct Policy {
        // Characters that count twice: Message's special characters in the message screens,
        // none in the social screen.
        QStringList specialCharacters;
        // The composer sets the text view's width at every step (screen width - 80, less the
        // thumbnail); the others keep it and shrink it only for the thumbnail.
        bool widthFromScreen = false;
    };

    ComposerTextBox(QTextEdit* textView, QWidget* bar, QLabel* counterLabel, QWidget* counterView,
                    const Policy& policy, QObject* parent = nullptr);

    StyledView* box() const { return m_box; }
    const Policy& policy() const { return m_policy; }
    QTextEdit* textView() const { return m_textView; }

    void setMaxLength(int maxLength);
    int maxLength() const { return m_maxLength; }
    // The characters left, shown in the counter (nothing when over the maximum).
    void updateCounterValue();
    int charactersLeft() const;
    // The last count of 0 or more, -1 until there was one.
    int leftChars() const { return m_leftChars; }
    bool counterRed() const { return m_counterRed; }

    // The text view's should-change check: Send for a typed line break (never inserted),
    // Refuse when the edit makes the counted text longer than the maximum (the counter turns
    // red), else Accept (the counter turns white).
    ComposerTextRules::Edit shouldChangeText(int location, int length, const QString& replacement);
    ComposerTextRules::Edit shouldChangeText(const TextRange& range, const QString& replacement) {
        return shouldChangeText(range.location, range.length, replacement);
    }
    // The growth step; emits contentGaveWay with how much the bar grew.
    void textViewDidChange();
    // Keeps a text that fits from scrolling.
    void scrollViewDidScroll();

    // 100 in portrait, 70 in landscape.
    void setMaxTVHeight(qreal height) { m_maxTVHeight = height; }
    qreal maxTVHeight() const { return m_maxTVHeight; }
    // The attached picture's thumbnail size (empty for none), beside which the text view sits.
    void setThumbnailSize(const QSizeF& size) { m_thumbnail = size; }
    QSizeF thumbnailSize() const { return m_thumbnail; }
    // The width the composer's text view takes its own from.
    void setScreenWidth(qreal width) { m_screenWidth = width; }
    bool scrolling() const { return m_scrolling; }

    // The height of the text laid out at the text view's width.
    qreal contentHeight() const;

signals:
    // The screen's content above the bar gives way by this much (negative: it grows back).
    void contentGaveWay(int grow);

private:
    void setCounterColor(bool red);

    QPointer<QTextEdit> m_textView;
    QPointer<QWidget> m_bar;
    QPointer<QLabel> m_counterLabel;
    QPointer<QWidget> m_counterView;
    StyledView* m_box = nullptr;
    Policy m_policy;
    int m_maxLength = 0;
    int m_leftChars = -1;
    bool m_counterRed = false;
    bool m_scrolling = false;
    qreal m_maxTVHeight = ComposerGrowth::kPortraitMaxHeight;
    qreal m_screenWidth = 320;
    QSizeF m_thumbnail;
};
