#pragma once

#include <QWidget>

// The handset's status bar, 20 high: the carrier, the time of day and the badge.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 20;

    explicit StatusBar(QWidget* parent = nullptr);

    QString timeText() const;
    // What the badge shows: the number, or nothing at 0.
    static QString badgeText();

protected:
    void paintEvent(QPaintEvent* event) override;
};
