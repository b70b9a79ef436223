#include "platform/ui/RotatingScrollView.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "platform/ui/FirstResponder.h"
#include "platform/ui/PhoneWindow.h"

RotatingScrollView::RotatingScrollView(QWidget* parent) : ScrollView(parent) {
    // Queued: the screens lay themselves out for the band or the rotation first.
    if (PhoneWindow* window = PhoneWindow::instance()) {
        connect(window, &PhoneWindow::keyboardChanged, this, &RotatingScrollView::followKeyboard,
                Qt::QueuedConnection);
        connect(window, &PhoneWindow::orientationChanged, this, &RotatingScrollView::followKeyboard,
                Qt::QueuedConnection);
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && contentArea()->isAncestorOf(now)) {
            QTimer::singleShot(0, this, &RotatingScrollView::followKeyboard);
        }
    });
}

void RotatingScrollView::keepVisibleWhileTyping(QWidget* field, const QList<QWidget*>& companions) {
    QList<QPointer<QWidget>> kept;
    for (QWidget* companion : companions) {
        kept.append(companion);
    }
    m_companions.insert(field, kept);
}

int RotatingScrollView::coveredHeight() const {
    PhoneWindow* phone = qobject_cast<PhoneWindow*>(window());
    if (phone == nullptr || !phone->isKeyboardUp() || !isVisible()) {
        return 0;
    }
    const int bandTop = phone->height() - PhoneWindow::keyboardHeightFor(phone->orientation());
    const int bottom = mapTo(phone, QPoint(0, viewport()->height())).y();
    return qBound(0, bottom - bandTop, viewport()->height());
}

void RotatingScrollView::followKeyboard() {
    const int covered = coveredHeight();
    QMarginsF inset = contentInset();
    if (inset.bottom() != covered) {
        inset.setBottom(covered);
        setContentInset(inset);
    }
    QWidget* focus = QApplication::focusWidget();
    if (covered == 0 || focus == nullptr || !contentArea()->isAncestorOf(focus)) {
        return;
    }
    QRect typing(focus->mapTo(contentArea(), QPoint(0, 0)), focus->size());
    for (const QPointer<QWidget>& companion : m_companions.value(focus)) {
        if (companion != nullptr && companion->isVisible()) {
            typing |= QRect(companion->mapTo(contentArea(), QPoint(0, 0)), companion->size());
        }
    }
    const qreal shown = viewport()->height() - covered;
    const QPointF offset = contentOffset();
    qreal top = offset.y();
    if (typing.bottom() + 1 > top + shown) {
        top = typing.bottom() + 1 - shown;
    }
    if (typing.top() < top) {
        top = typing.top();
    }
    if (top != offset.y()) {
        setContentOffset(QPointF(offset.x(), top));
    }
}

void RotatingScrollView::resizeEvent(QResizeEvent* event) {
    ScrollView::resizeEvent(event);
    followKeyboard();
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
