#include "platform/ui/RotatingScrollView.h"

#include <QLineEdit>

#include "platform/ui/FirstResponder.h"
#include "platform/ui/InterfaceOrientation.h"
#include "platform/ui/KeyboardInset.h"
#include "platform/ui/PhoneWindow.h"

RotatingScrollView::RotatingScrollView(QWidget* parent)
    : ScrollView(parent), m_keyboard(new KeyboardInset(this)) {
    if (PhoneWindow* window = PhoneWindow::instance()) {
        connect(window, &PhoneWindow::orientationChanged, this,
                [this](int orientation) { rotateInterface(orientation); });
    }
}

void RotatingScrollView::keepVisibleWhileTyping(QWidget* field, const QList<QWidget*>& companions) {
    m_keyboard->keepVisibleWhileTyping(field, companions);
}

void RotatingScrollView::followKeyboard() {
    m_keyboard->follow();
}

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
    // Upside down is portrait too: its window is as narrow as the upright one.
    const bool landscape = isLandscapeOrientation(orientation);
    m_landscape = landscape;
    QWidget* content = contentView();
    const int width = landscape ? 480 : 320;
    if (content != nullptr) {
        content->resize(width, content->height());
        setContentSize(QSizeF(width, content->height()));
    }
    // Never taller than the area it is shown in, whose edge would put its bottom out of reach.
    QSize frame(width, landscape ? 300 : 416);
    if (parentWidget() != nullptr) {
        frame = frame.boundedTo(parentWidget()->size());
    }
    resize(frame);
}

void RotatingScrollView::showEvent(QShowEvent* event) {
    ScrollView::showEvent(event);
    // Shown again after a turn it did not see (it was off the stack), or first shown on its side.
    if (m_landscape != isLandscapeOrientation(PhoneWindow::currentOrientation())) {
        rotateInterface(PhoneWindow::currentOrientation());
    }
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
