/*
 * Brings a container on and off the screen by fading its opacity, one fade at a time.
 * m_transitioning is set from the start of a fade until fadeEnded, and m_hiding carries the latest
 * request there, where the container is really hidden.
 */
#include "screens/blocks/accountpicker/OverlayTransition.h"

#include "platform/ui/Animator.h"

OverlayTransition::OverlayTransition(QWidget* container, QObject* parent)
    : QObject(parent), m_container(container) {
    if (m_container) {
        m_container->hide();
    }
}

void OverlayTransition::show(QWidget* view, int ms) {
    if (m_transitioning) {
        // The running fade goes on; only a pending hide is withdrawn, so the container stays when
        // the fade ends.
        m_hiding = false;
        return;
    }
    if (!m_container) {
        return;
    }
    if (m_view && m_view != view) {
        m_view->hide();
    }
    m_view = view;
    // Read before show() below makes it true. Only a container that was hidden starts at opacity
    // 0; one already on screen would otherwise blink.
    const bool wasShown = m_container->isVisible();
    if (m_container->parentWidget()) {
        m_container->setGeometry(m_container->parentWidget()->rect());
    }
    if (view) {
        view->setParent(m_container);
        view->setGeometry(m_container->rect());
        view->show();
        view->raise();
    }
    m_container->show();
    m_container->raise();
    if (!wasShown) {
        Animator::setOpacity(m_container, 0);
    }
    fade(1, ms);
}

void OverlayTransition::hide(int ms) {
    m_hiding = true;
    if (m_transitioning || !m_container) {
        return;
    }
    fade(0, ms);
}

void OverlayTransition::fade(qreal to, int ms) {
    m_transitioning = true;
    Animator::fade(m_container, to, ms, this, [this](bool) { fadeEnded(); });
}

void OverlayTransition::fadeEnded() {
    m_transitioning = false;
    if (!m_container) {
        return;
    }
    if (m_hiding) {
        m_hiding = false;
        if (m_view) {
            m_view->hide();
        }
        m_view = nullptr;
        m_container->hide();
    }
    // A hide withdrawn during its fade still ends at opacity 0, so the container is set back to
    // full here.
    Animator::setOpacity(m_container, 1);
}
