/*
 * Starts property animations and keeps at most one running per target and property. The widget
 * helpers all end up in animate(), which stops the predecessor, picks the start value and starts
 * an Animation that later deletes itself. Fades run on the widget's opacity effect rather than on
 * the widget, so look-ups for a fade must use the effect as target. The instant switch is shared
 * by the whole program and is read when an animation starts.
 */
#include "platform/ui/Animator.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

#include "platform/ui/AnimationRegistry.h"

namespace {
bool& instantMode() {
    static bool instant = false;
    return instant;
}

QGraphicsOpacityEffect* opacityEffect(QWidget* widget, bool make) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (effect == nullptr && make) {
        // An effect of another kind fails the cast above and is replaced here, since a widget
        // holds one graphics effect at a time.
        effect = new QGraphicsOpacityEffect(widget);
        effect->setOpacity(1.0);
        widget->setGraphicsEffect(effect);
    }
    return effect;
}
}  // namespace

void Animator::setInstant(bool instant) {
    instantMode() = instant;
}

bool Animator::isInstant() {
    return instantMode();
}

Animation* Animator::runningFor(QObject* target, const QByteArray& property) {
    for (Animation* animation : AnimationRegistry::running()) {
        if (animation->isRunning() && animation->target() == target &&
            animation->property() == property) {
            return animation;
        }
    }
    return nullptr;
}

Animation* Animator::animate(QObject* target, const QByteArray& property, const QVariant& to,
                             int ms, QObject* owner, Done done, const QVariant& from) {
    if (target == nullptr) {
        return nullptr;
    }
    // Stopped before the start value is read: a fade from 0 to 1 interrupted at 0.4 lets the next
    // one begin at 0.4. The old callback runs inside stop(), with false.
    if (Animation* previous = runningFor(target, property)) {
        previous->stop();
    }
    const QVariant start = from.isValid() ? from : target->property(property.constData());
    auto* animation = new Animation(target, property, start, to, ms, owner, std::move(done));
    animation->start(instantMode() || ms <= 0);
    return animation;
}

Animation* Animator::fade(QWidget* widget, qreal toOpacity, int ms, QObject* owner, Done done) {
    if (widget == nullptr) {
        return nullptr;
    }
    return animate(opacityEffect(widget, true), "opacity", toOpacity, ms, owner, std::move(done));
}

Animation* Animator::moveTo(QWidget* widget, const QPoint& to, int ms, QObject* owner, Done done) {
    return animate(widget, "pos", to, ms, owner, std::move(done));
}

Animation* Animator::setGeometry(QWidget* widget, const QRect& to, int ms, QObject* owner,
                                 Done done) {
    return animate(widget, "geometry", to, ms, owner, std::move(done));
}

Animation* Animator::moveIn(QWidget* widget, const QPoint& offset, int ms, QObject* owner,
                            Done done) {
    if (widget == nullptr) {
        return nullptr;
    }
    // The present place is the end value and the offset place the start: at (0, 0) with offset
    // (320, 0) the widget travels from (320, 0) to (0, 0).
    const QPoint place = widget->pos();
    return animate(widget, "pos", place, ms, owner, std::move(done), place + offset);
}

qreal Animator::opacity(const QWidget* widget) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    return effect == nullptr ? 1.0 : effect->opacity();
}

void Animator::setOpacity(QWidget* widget, qreal value) {
    // A fade left running would overwrite the new value at its next step.
    if (Animation* running = runningFor(opacityEffect(widget, true), "opacity")) {
        running->stop();
    }
    opacityEffect(widget, true)->setOpacity(value);
}

void Animator::finishAll() {
    // Finishing one can start another (a chained step); keep going until none is left.
    for (int round = 0; round < 100; ++round) {
        // A copy for this round; animations started by callbacks are picked up in the next one.
        // The limit of 100 rounds ends a chain that keeps restarting itself.
        const QList<Animation*> running = AnimationRegistry::running();
        if (running.isEmpty()) {
            return;
        }
        for (Animation* animation : running) {
            // A callback run earlier in this round may have ended this one, so the pointer is
            // looked up in the live list before it is used.
            if (AnimationRegistry::running().contains(animation)) {
                animation->finish();
            }
        }
    }
}

int Animator::runningCount() {
    return AnimationRegistry::running().size();
}
