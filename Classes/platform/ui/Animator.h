#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QVariant>

#include "platform/ui/Animation.h"

class QWidget;

// Starts the animations of the screens: fades, moves and slides of widgets, and any animatable
// property. Tests switch it to instant: the end value is set at once and the end is reported on
// the next turn of the event loop (or by finishAll()).
class Animator {
public:
    using Done = Animation::Done;

    static void setInstant(bool instant);
    static bool isInstant();

    // Animates target's property to the value `to` (from its current value unless from is
    // given). A running animation of the same property of the same target is interrupted.
    static Animation* animate(QObject* target, const QByteArray& property, const QVariant& to,
                              int ms, QObject* owner, Done done = {},
                              const QVariant& from = QVariant());

    // The widget's opacity (through an opacity effect that is added when missing).
    static Animation* fade(QWidget* widget, qreal toOpacity, int ms, QObject* owner,
                           Done done = {});
    static Animation* moveTo(QWidget* widget, const QPoint& to, int ms, QObject* owner,
                             Done done = {});
    static Animation* setGeometry(QWidget* widget, const QRect& to, int ms, QObject* owner,
                                  Done done = {});
    // Moves the widget in from an offset of its current place.
    static Animation* moveIn(QWidget* widget, const QPoint& offset, int ms, QObject* owner,
                             Done done = {});
    static qreal opacity(const QWidget* widget);
    static void setOpacity(QWidget* widget, qreal opacity);

    // Completes every running animation now, each reported as finished.
    static void finishAll();
    static int runningCount();
    // The running animation of that property, if any.
    static Animation* runningFor(QObject* target, const QByteArray& property);
};
