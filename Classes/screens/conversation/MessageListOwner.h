#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// What the balloon column needs of the screen that holds it.
class MessageListOwner {
public:
    virtual ~MessageListOwner() = default;
    virtual void setLoading(bool loading) = 0;
    // Once for each message deleted through its balloon.
    virtual void deleteMessageFromParent() = 0;
    virtual bool isLandscape() const = 0;
    // The column has a new size: the scroll view's content follows, and the rectangle (when
    // not empty) is brought into view.
    virtual void messageListResized(const QSize& size, const QRect& visible) = 0;
    // A balloon's picture was touched: the viewer shows it.
    virtual void showPicture(const QImage& picture) = 0;
};
