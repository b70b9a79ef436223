#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class AlertPresentation;
class QLabel;
class QPushButton;

// What alert views and action sheets share on screen: a dimmed cover over the whole window,
// plain-text labels, one button per index of the presentation, Escape as the dismissal button,
// and closing once the presentation has its answer (from here or from elsewhere).
class AlertOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFadeMs = 200;

    // host: the window to cover; without one the overlay is a phone-sized window of its own.
    AlertOverlay(AlertPresentation* presentation, QWidget* host);
    // Taken off the screen without an answer (its window or view went away), it answers as
    // closing without a button does, once the event loop is back: nobody may wait for ever.
    ~AlertOverlay() override;

    AlertPresentation* presentation() const { return m_presentation; }
    QPushButton* button(int index) const;
    int numberOfButtons() const { return m_buttons.size(); }
    // Answers as closing without a button does.
    void dismiss();

    void present();

protected:
    QLabel* makeLabel(const QString& text, bool bold, int pixelSize);
    // Lays the panel out in the covered area.
    virtual void layoutPanel() = 0;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* m_panel = nullptr;
    QList<QPushButton*> m_buttons;

private:
    void close();
    // Gives the focus back to where it was when the overlay came, or to nothing.
    void restoreFocus();

    QPointer<AlertPresentation> m_presentation;
    bool m_closing = false;
    QPointer<QWidget> m_focusBefore;
};
