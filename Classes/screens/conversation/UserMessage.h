#pragma once

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "model/Message.h"

class MessageBalloon;

// One row of the conversation: an optional date row, the message's balloon and, in edit mode,
// a check box. Received rows move right in edit mode to make room for the check box.
class UserMessage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlideMs = 400;
    static constexpr int kFadeMs = 600;
    static constexpr int kCheckboxSide = 30;

    UserMessage(const MessagePtr& message, bool showDate, int width, QWidget* parent = nullptr);

    MessagePtr msg() const { return m_msg; }
    bool showDate() const { return m_showDate; }
    bool selected() const { return m_selected; }
    bool editMode() const { return m_editMode; }
    bool deleting() const { return m_deleting; }
    int viewHeight() const { return m_height; }
    MessageBalloon* balloon() const { return m_balloon; }
    QLabel* dateLabel() const { return m_dateLbl; }
    QPushButton* checkbox() const { return m_checkbox; }
    QString dateString() const { return m_dateString; }

    // Places the row at y across the column's width (the balloon follows the width).
    void setBalloonFrame(int y, int width);

    void showCheckbox();
    void hideCheckbox();
    // A received row slides right by 50 in edit mode and back out of it.
    void toggleAnimation();
    void slideDown(int distance);
    void slideUp(int distance);
    // Slides out to the right; the row removes itself when the slide ends.
    void startDeleteAnimation();
    void checkBalloon();
    void setSelectedBalloon(bool selected);
    void fadeIn();

    // The long date and short time of a date row.
    static QString dateText(const QDateTime& date);

private:
    void layoutBalloon(int width);

    MessagePtr m_msg;
    bool m_showDate = false;
    bool m_selected = false;
    bool m_editMode = false;
    bool m_checkboxShown = false;
    bool m_deleting = false;
    int m_height = 0;
    int m_width = 0;
    QString m_dateString;
    QLabel* m_dateLbl = nullptr;
    MessageBalloon* m_balloon = nullptr;
    QPushButton* m_checkbox = nullptr;
};
