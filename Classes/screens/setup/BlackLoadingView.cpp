/*
 * Dims a parent widget with a half-transparent black layer and keeps a spinner at its centre.
 * coverView() attaches the layer and watches the parent through an event filter; a parent resize
 * changes the layer's geometry, and resizeEvent() then centres the spinner again.
 */
#include "screens/setup/BlackLoadingView.h"

#include <QEvent>
#include <QPainter>

#include "platform/ui/ActivityIndicator.h"

namespace {
constexpr int kSpinnerSize = 37;
}

BlackLoadingView::BlackLoadingView(QWidget* parent) : QWidget(parent) {
    setObjectName("blackLoadingView");
    setAttribute(Qt::WA_NoSystemBackground);
    m_loading = new ActivityIndicator(ActivityIndicator::StyleWhite, this);
    m_loading->setObjectName("loading");
    m_loading->resize(kSpinnerSize, kSpinnerSize);
    m_loading->startAnimating();
    // Comes after the spinner is made, because coverView() and resizeEvent() use m_loading
    // unchecked.
    coverView(parent);
}

void BlackLoadingView::coverView(QWidget* parent) {
    // The old parent is released first, so its later resizes no longer reach this overlay.
    if (parentWidget() != nullptr) {
        parentWidget()->removeEventFilter(this);
    }
    if (parent == nullptr) {
        hide();
        setParent(nullptr);
        return;
    }
    if (parent != parentWidget()) {
        setParent(parent);
    }
    parent->installEventFilter(this);
    setGeometry(parent->rect());
    raise();
    // setParent() hides a widget, so a moved overlay has to be shown again.
    show();
    m_loading->startAnimating();
}

bool BlackLoadingView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

void BlackLoadingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
}

void BlackLoadingView::resizeEvent(QResizeEvent*) {
    // In a page 320 wide, the 37 wide spinner starts at (320 - 37) / 2 = 141, rounded down.
    m_loading->move((width() - m_loading->width()) / 2, (height() - m_loading->height()) / 2);
}
