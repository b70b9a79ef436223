#pragma once

#include <QLabel>
#include <QPointer>

#include <functional>

#include "platform/ui/ImageView.h"
#include "platform/ui/TouchView.h"

// A button of the main screen's bottom bar, 60 x 48: an image with a small caption under it on
// a dark translucent ground, darker while pressed; the action goes to its target on release.
class MirvoBarButton : public TouchView {
    Q_OBJECT
public:
    static constexpr int kWidth = 60;
    static constexpr int kHeight = 48;

    MirvoBarButton(const QString& imageName, const QString& text, QWidget* parent = nullptr);
    explicit MirvoBarButton(const QRect& frame, QWidget* parent = nullptr);

    static QColor captionColor();

    void setPosition(const QPoint& point);
    // The target is not kept alive by the button: once it has gone, nothing is sent.
    void setTarget(QObject* target, std::function<void()> action);

    QLabel* text() const { return m_text; }
    void setText(QLabel* text);
    ImageView* backgroundImage() const { return m_backgroundImage; }
    void setBackgroundImage(ImageView* image);
    QWidget* overlay() const { return m_overlay; }
    bool isOverlayShown() const { return m_overlay != nullptr && m_overlay->isVisible(); }

    void touchesBegan(const Touch& touch) override;
    void touchesEnded(const Touch& touch) override;
    void touchesCancelled() override;

private:
    void removeOverlay();

    ImageView* m_backgroundImage = nullptr;
    QLabel* m_text = nullptr;
    QWidget* m_bgView = nullptr;
    QPointer<QObject> m_target;
    std::function<void()> m_action;
    QWidget* m_overlay = nullptr;
};
