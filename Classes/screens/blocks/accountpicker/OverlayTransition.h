#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// The fade of the composer's overlay container, which shows the sending overlay or the account
// picker over the whole screen. A show or hide asked while a fade runs only changes what that
// fade ends with, so the last request decides whether the container leaves.
class OverlayTransition : public QObject {
    Q_OBJECT
public:
    // The container is hidden until something is shown in it; it stays owned by its parent.
    explicit OverlayTransition(QWidget* container, QObject* parent = nullptr);

    // Puts the view into the container, over the whole of it, and fades the container in.
    void show(QWidget* view, int ms);
    // Fades out; the container leaves the screen when the fade ends.
    void hide(int ms);

    bool transitioning() const { return m_transitioning; }
    bool hiding() const { return m_hiding; }
    QWidget* container() const { return m_container; }
    // What the container shows, if anything.
    QWidget* view() const { return m_view; }

private:
    void fade(qreal to, int ms);
    void fadeEnded();

    QPointer<QWidget> m_container;
    QPointer<QWidget> m_view;
    bool m_transitioning = false;
    bool m_hiding = false;
};
