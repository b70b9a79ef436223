#pragma once

#include <QWidget>

class QTimer;

// The spinning wheel a screen shows while it waits (20 x 20 unless sized otherwise). Hidden
// while stopped unless told otherwise.
class ActivityIndicator : public QWidget {
    Q_OBJECT
public:
    enum Style { StyleWhite, StyleGray };

    explicit ActivityIndicator(Style style = StyleWhite, QWidget* parent = nullptr);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const;
    bool hidesWhenStopped() const { return m_hidesWhenStopped; }
    void setHidesWhenStopped(bool hides);
    QSize sizeHint() const override { return QSize(20, 20); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style m_style;
    QTimer* m_timer = nullptr;
    int m_step = 0;
    bool m_hidesWhenStopped = true;
};
