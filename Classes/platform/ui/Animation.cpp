/*
 * Moves one property of a target along an eased curve and reports the outcome once. Running out,
 * stop(), finish() and the target's destruction all lead to end(), where m_ended lets the first
 * one through. The object is in the registry from construction until end() and then deletes
 * itself, so callers must not keep a bare pointer beyond the report.
 */
#include "platform/ui/Animation.h"

#include <QTimer>
#include <QVariantAnimation>

#include "platform/ui/AnimationRegistry.h"

Animation::Animation(QObject* target, const QByteArray& property, const QVariant& from,
                     const QVariant& to, int ms, QObject* owner, Done done)
    : m_target(target),
      m_property(property),
      m_to(to),
      m_owner(owner),
      m_hasOwner(owner != nullptr),
      m_done(std::move(done)) {
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(from);
    m_animation->setEndValue(to);
    m_animation->setDuration(ms < 0 ? 0 : ms);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (m_target != nullptr && !m_ended) {
            m_target->setProperty(m_property.constData(), value);
        }
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this]() { finish(); });
    connect(target, &QObject::destroyed, this, [this]() { end(false); });
    AnimationRegistry::add(this);
}

Animation::~Animation() {
    AnimationRegistry::remove(this);
}

void Animation::start(bool instant) {
    if (instant) {
        if (m_target != nullptr) {
            m_target->setProperty(m_property.constData(), m_to);
        }
        // Reported later, as the platform does, so that callers finish their own set-up first.
        QTimer::singleShot(0, this, [this]() { finish(); });
        return;
    }
    m_animation->start();
}

void Animation::stop() {
    end(false);
}

void Animation::finish() {
    if (m_ended) {
        return;
    }
    if (m_target != nullptr) {
        m_target->setProperty(m_property.constData(), m_to);
    }
    end(true);
}

void Animation::end(bool finished) {
    if (m_ended) {
        return;
    }
    // Set before the callback runs, so a callback that calls stop() or finish() on this animation
    // changes nothing.
    m_ended = true;
    m_animation->stop();
    AnimationRegistry::remove(this);
    Done done = std::move(m_done);
    m_done = nullptr;
    // A null m_owner alone is ambiguous: m_hasOwner tells an owner that has died (no report) from
    // none given (report).
    if (done && (!m_hasOwner || m_owner != nullptr)) {
        done(finished);
    }
    // Deferred, because this can run inside a signal of m_animation, which is a child of this
    // object.
    deleteLater();
}
