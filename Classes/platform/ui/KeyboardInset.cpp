/*
 * Keeps the focused field of a scroll area in sight above the on-screen keyboard. Keyboard,
 * rotation, focus and resize events all lead to follow(), which measures how much of the viewport
 * is covered, adds that much room below the content and then scrolls. The companions registered
 * for a field are brought into view with it as far as they fit.
 */
#include "platform/ui/KeyboardInset.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "platform/ui/PhoneWindow.h"
#include "platform/ui/ScrollView.h"

KeyboardInset::KeyboardInset(QScrollArea* scroll) : QObject(scroll), m_scroll(scroll) {
    // Queued: the screens lay themselves out for the band or the rotation first.
    if (PhoneWindow* window = PhoneWindow::instance()) {
        connect(window, &PhoneWindow::keyboardChanged, this, &KeyboardInset::follow,
                Qt::QueuedConnection);
        connect(window, &PhoneWindow::orientationChanged, this, &KeyboardInset::follow,
                Qt::QueuedConnection);
    }
    // Focus moves outside this area's content are ignored. The timer lets the focus change finish
    // before anything is measured.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && m_scroll->widget() != nullptr &&
            m_scroll->widget()->isAncestorOf(now)) {
            QTimer::singleShot(0, this, &KeyboardInset::follow);
        }
    });
    scroll->installEventFilter(this);
}

bool KeyboardInset::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_scroll && event->type() == QEvent::Resize) {
        follow();
    }
    return QObject::eventFilter(watched, event);
}

// Registering a field again replaces its list. A list under a null field serves the fields that
// have none of their own.
void KeyboardInset::keepVisibleWhileTyping(QWidget* field, const QList<QWidget*>& companions) {
    QList<QPointer<QWidget>> kept;
    for (QWidget* companion : companions) {
        kept.append(companion);
    }
    m_companions.insert(field, kept);
}

int KeyboardInset::coveredHeight(const QWidget* widget) {
    auto* phone = qobject_cast<const PhoneWindow*>(widget->window());
    if (phone == nullptr || !phone->isKeyboardUp() || !widget->isVisible()) {
        return 0;
    }
    // In a window 480 high with a keyboard of 216 the band starts at 264. A widget 300 high whose
    // bottom is at 400 is covered by 136; one that ends above 264 gives a negative number, which
    // is bounded to 0.
    const int bandTop = phone->height() - PhoneWindow::keyboardHeightFor(phone->orientation());
    const int bottom = widget->mapTo(phone, QPoint(0, widget->height())).y();
    return qBound(0, bottom - bandTop, widget->height());
}

void KeyboardInset::setRoomBelow(int height) {
    // Without a change the content is not laid out again.
    if (height == m_room) {
        return;
    }
    m_room = height;
    if (auto* ours = qobject_cast<ScrollView*>(m_scroll)) {
        QMarginsF inset = ours->contentInset();
        inset.setBottom(height);
        ours->setContentInset(inset);
        return;
    }
    // A plain scroll area sizes its content by the content's layout: a taller bottom margin.
    if (QWidget* content = m_scroll->widget()) {
        QMargins margins = content->contentsMargins();
        margins.setBottom(height);
        content->setContentsMargins(margins);
        if (content->layout() != nullptr) {
            content->layout()->activate();
        }
        // The scroll range follows now, not at the next turn of the event loop.
        QCoreApplication::sendPostedEvents(content, QEvent::LayoutRequest);
    }
}

void KeyboardInset::follow() {
    QWidget* viewport = m_scroll->viewport();
    QWidget* content = m_scroll->widget();
    const int covered = coveredHeight(viewport);
    // Done before scrolling, because a scroll bar cuts values to its range and the range must
    // already include the new room. It also takes the room away when the keyboard is gone.
    setRoomBelow(covered);
    QWidget* focus = QApplication::focusWidget();
    if (covered == 0 || focus == nullptr || content == nullptr || !content->isAncestorOf(focus)) {
        return;
    }
    // In content coordinates, which do not shift with scrolling and so compare directly with the
    // bar's value.
    const QRect field(focus->mapTo(content, QPoint(0, 0)), focus->size());
    QRect typing = field;
    const auto own = m_companions.constFind(focus);
    for (const QPointer<QWidget>& companion :
         own != m_companions.constEnd() ? *own : m_companions.value(nullptr)) {
        if (companion != nullptr && companion->isVisible()) {
            typing |= QRect(companion->mapTo(content, QPoint(0, 0)), companion->size());
        }
    }
    const int shown = viewport->height() - covered;
    QScrollBar* bar = m_scroll->verticalScrollBar();
    int top = bar->value();
    // The field and its companions as far as they fit; the field itself whatever happens, so
    // a companion above it shows as much of itself as fits over the field.
    for (const QRect& wanted : {typing, field}) {
        // QRect's bottom() is the last row inside, hence the + 1. Say 100 rows are shown, top is
        // 0, the companion starts at 100 and the field covers 200 to 240. The first pass moves top
        // to 140, then back to 100 for the companion's start; the second returns it to 140, so the
        // whole field shows with the companion's last 60 rows above it.
        if (wanted.bottom() + 1 > top + shown) {
            top = wanted.bottom() + 1 - shown;
        }
        if (wanted.top() < top) {
            top = wanted.top();
        }
    }
    bar->setValue(top);
}
