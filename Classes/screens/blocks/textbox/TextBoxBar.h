#pragma once

#include <QObject>
#include <QString>

#include "platform/ui/TextViewDelegate.h"
#include "screens/blocks/textbox/ComposerTextBox.h"

class QLabel;
class QPushButton;
class QWidget;
class TextView;

// The bottom bar of the composer, the conversation and the social posting screen: "+" for the
// picture at the left, the growing text box with its counter, Send at the right. The bar is
// its text view's delegate and tells the screen through signals; what differs between the
// screens is the box's policy and what each does with a typed Return.
class TextBoxBar : public QObject, public TextViewDelegate {
    Q_OBJECT
public:
    static constexpr int kHeight = 40;
    static constexpr qreal kPortraitMaxTVHeight = 100;
    static constexpr qreal kLandscapeMaxTVHeight = 70;

    TextBoxBar(QWidget* screen, const ComposerTextBox::Policy& policy, QObject* parent = nullptr);

    QWidget* bar() const { return m_bar; }
    TextView* textView() const { return m_textView; }
    QWidget* counterView() const { return m_counterView; }
    QLabel* counterLabel() const { return m_counterLabel; }
    QPushButton* sendButton() const { return m_sendButton; }
    QPushButton* pictureButton() const { return m_pictureButton; }
    ComposerTextBox* textBox() const { return m_textBox; }

    // Puts the bar across the screen's width with its bottom edge at bottom, keeping the
    // height its text gave it, and the buttons, the counter and the text box in it, the box
    // as wide as the buttons leave; the growth limit follows the orientation. Returns the
    // bar's height.
    int layout(int width, int bottom, bool landscape);
    // Where the bar's bottom edge goes on the screen: above the keyboard while it is up, and
    // never so high that the bar would leave the screen.
    static int bottomOn(const QWidget* screen, int orientation);

    // TextViewDelegate: the box's edit check and growth step.
    bool shouldChangeTextInRange(TextView* textView, const TextRange& range,
                                 const QString& text) override;
    void textViewDidChange(TextView* textView) override;
    void textViewDidBeginEditing(TextView* textView) override;
    void textViewDidEndEditing(TextView* textView) override;

signals:
    // A typed line break, never inserted; the text is the box's as it would be with it.
    void returnTyped(const QString& text);
    void sendTouched();
    void pictureTouched();
    // The user changed the text; the box grows right after.
    void textEdited();
    void editingBegan();
    void editingEnded();

private:
    QWidget* m_bar = nullptr;
    QWidget* m_counterView = nullptr;
    QLabel* m_counterLabel = nullptr;
    TextView* m_textView = nullptr;
    QPushButton* m_sendButton = nullptr;
    QPushButton* m_pictureButton = nullptr;
    ComposerTextBox* m_textBox = nullptr;
};
