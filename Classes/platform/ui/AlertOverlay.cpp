/*
 * Covers a host widget with a dimming layer and a panel of buttons, and passes the user's choice
 * to an AlertPresentation. A click or Escape does not close the overlay directly: it answers the
 * presentation, whose signal then leads to close(), so an answer given elsewhere closes it too.
 * present() remembers the focused widget and close() gives the focus back. An overlay destroyed
 * before an answer still has the dismissal button clicked for it, a little later.
 */
#include "platform/ui/AlertOverlay.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "platform/AlertPresentation.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Label.h"

namespace {
// A button shows its title as it stands: "&" would otherwise become a shortcut marker.
QString buttonText(QString title) {
    return title.replace('&', "&&");
}
}  // namespace

AlertOverlay::AlertOverlay(AlertPresentation* presentation, QWidget* host)
    : QWidget(host), m_presentation(presentation) {
    setObjectName(presentation->isActionSheet() ? "actionSheet" : "alertView");
    setFocusPolicy(Qt::StrongFocus);
    if (host != nullptr) {
        setGeometry(host->rect());
        // Lets eventFilter() keep the overlay as large as the host.
        host->installEventFilter(this);
    } else {
        resize(320, 480);
    }
    m_panel = new QWidget(this);
    m_panel->setObjectName("alertPanel");
    for (int index = 0; index < presentation->numberOfButtons(); ++index) {
        auto* button = new QPushButton(buttonText(presentation->buttonTitles().at(index)), m_panel);
        button->setObjectName(QString("alertButton%1").arg(index));
        button->setAutoDefault(false);
        // The buttons take no focus, so key presses stay with the overlay and Escape reaches
        // keyPressEvent().
        button->setFocusPolicy(Qt::NoFocus);
        m_buttons << button;
        // The connection lives as long as the overlay, which may outlast the presentation.
        QPointer<AlertPresentation> guarded(presentation);
        connect(button, &QPushButton::clicked, this, [guarded, index]() {
            if (guarded != nullptr) {
                guarded->clickButtonAtIndex(index);
            }
        });
    }
    connect(presentation, &AlertPresentation::answeredWithButtonIndex, this, &AlertOverlay::close);
    connect(presentation, &QObject::destroyed, this, &AlertOverlay::close);
}

AlertOverlay::~AlertOverlay() {
    AlertPresentation* presentation = m_presentation;
    if (presentation == nullptr || presentation->answered()) {
        return;
    }
    disconnect(presentation, nullptr, this, nullptr);
    // Later, not here: the window being destroyed must not get the next alert.
    QPointer<AlertPresentation> guarded(presentation);
    // The presentation is the timer's context because the overlay is gone by then; if the
    // presentation goes first, the call is dropped.
    QTimer::singleShot(0, presentation, [guarded]() {
        if (guarded != nullptr) {
            guarded->clickButtonAtIndex(guarded->dismissalButtonIndex());
        }
    });
}

QPushButton* AlertOverlay::button(int index) const {
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

// The label belongs to m_panel, so the panel must exist before this is called.
QLabel* AlertOverlay::makeLabel(const QString& text, bool bold, int pixelSize) {
    auto* label = new Label(m_panel);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setText(text);
    label->setStyleSheet(
        QString("color: white; background: transparent; font-size: %1px;%2")
            .arg(QString::number(pixelSize), bold ? QString(" font-weight: bold;") : QString()));
    return label;
}

void AlertOverlay::present() {
    // Must be read before setFocus() below, which replaces it.
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* up = focus; up != nullptr; up = up->parentWidget()) {
        if (auto* shown = qobject_cast<AlertOverlay*>(up)) {
            // Over an alert that is closing, the focus goes back where that one found it.
            focus = shown->m_focusBefore;
            break;
        }
    }
    m_focusBefore = focus;
    layoutPanel();
    show();
    raise();
    setFocus();
    Animator::setOpacity(this, 0.0);
    Animator::fade(this, 1.0, kFadeMs, this);
}

void AlertOverlay::dismiss() {
    if (m_presentation != nullptr) {
        m_presentation->clickButtonAtIndex(m_presentation->dismissalButtonIndex());
    }
}

void AlertOverlay::close() {
    // Both the answer and the end of the presentation lead here, so a second call must do nothing.
    if (m_closing) {
        return;
    }
    m_closing = true;
    // Before hide(), because Qt moves the focus by itself when the widget holding it is hidden.
    restoreFocus();
    hide();
    // Deletion waits for the event loop, as this may run inside the clicked signal of one of the
    // overlay's own buttons.
    deleteLater();
}

void AlertOverlay::restoreFocus() {
    QWidget* focus = QApplication::focusWidget();
    // If the focus has already moved elsewhere, or nothing has it, it is left alone.
    if (focus != this && !isAncestorOf(focus)) {
        return;
    }
    QWidget* before = m_focusBefore;
    // The earlier widget may have been hidden, disabled or moved to another window while the alert
    // was up.
    if (before != nullptr && before->window() == window() && before->isVisible() &&
        before->isEnabled()) {
        before->setFocus(Qt::OtherFocusReason);
    } else if (parentWidget() != nullptr) {
        // Nowhere: the covered window keeps it, and no input opens the keyboard by itself.
        window()->setFocus(Qt::OtherFocusReason);
    } else {
        clearFocus();
    }
}

void AlertOverlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AlertOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 110));
}

void AlertOverlay::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutPanel();
}

bool AlertOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        // The new size reaches layoutPanel() through resizeEvent(). The event is not consumed, so
        // the host still handles it.
        setGeometry(parentWidget()->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}
