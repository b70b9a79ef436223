#pragma once

#include <QImage>
#include <QRect>

#include "platform/ui/TableViewCell.h"

class MessageBalloon;

// One row of the table-based conversation view: the text at the side of its kind, the
// thumbnail beside it, Copy and the picture viewer as the balloons have them. No bubble is
// drawn around the text, and selecting the row shows nothing.
class UserMessageCell : public TableViewCell {
    Q_OBJECT
public:
    static constexpr char kReuseIdentifier[] = "Cell";

    explicit UserMessageCell(const QString& reuseIdentifier = kReuseIdentifier,
                             QWidget* parent = nullptr);

    void setMsgType(int type) { m_msgType = type; }
    int msgType() const { return m_msgType; }
    void setText(const QString& text, const QRect& frame, int mask);
    void setPicture(const QImage& picture, const QImage& thumb);
    void hidePicture();
    int pictureHeight() const;
    void pictureFadeIn();
    void pictureFadeOut();
    void copy();
    QRect msgFrame() const { return m_msgFrame; }
    MessageBalloon* balloon() const { return m_balloon; }
    void setSelected(bool, bool) {}

signals:
    void pictureTouched(const QImage& picture);

protected:
    void layoutSubviews() override;

private:
    int m_msgType = 0;
    QRect m_msgFrame;
    int m_mask = 0;
    MessageBalloon* m_balloon = nullptr;
};
