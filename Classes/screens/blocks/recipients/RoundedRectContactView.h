#pragma once

#include <QWidget>

// An empty view once meant to show one name of the drawn recipient list; it draws nothing.
// Kept for interface files that name it.
class RoundedRectContactView : public QWidget {
    Q_OBJECT
public:
    explicit RoundedRectContactView(const QRect& frame = QRect(), QWidget* parent = nullptr)
        : QWidget(parent) {
        if (!frame.isNull()) {
            setGeometry(frame);
        }
    }
};
