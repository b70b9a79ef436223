#include "platform/ui/RotatingScrollView.h"

#include <QLineEdit>

#include "platform/ui/FirstResponder.h"

RotatingScrollView::RotatingScrollView(QWidget* parent) : ScrollView(parent) {}

QWidget* RotatingScrollView::contentView() const {
    for (QObject* child : contentArea()->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            return widget;
        }
    }
    return nullptr;
}

void RotatingScrollView::adjustInterface(int) {}

void RotatingScrollView::rotateInterface(int orientation) {
    QWidget* content = contentView();
    const int width = orientation == 1 ? 320 : 480;
    if (content != nullptr) {
        content->resize(width, content->height());
        setContentSize(QSizeF(width, content->height()));
    }
    resize(width, orientation == 1 ? 416 : 300);
}

void RotatingScrollView::touchesEnded(const QPoint& point) {
    if (m_resignToResponder) {
        if (QWidget* content = contentView()) {
            for (QObject* child : content->children()) {
                auto* field = qobject_cast<QLineEdit*>(child);
                if (field != nullptr && FirstResponder::isFirstResponder(field)) {
                    field->clearFocus();
                    break;
                }
            }
        }
    } else {
        m_resignToResponder = true;
    }
    ScrollView::touchesEnded(point);
}

void RotatingScrollView::touchesMoved(const QPoint& point) {
    ScrollView::touchesMoved(point);
    m_resignToResponder = false;
}
