#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class QVariantAnimation;

// One running animation of a property. It reports its end exactly once: finished when it ran
// to its end value, not finished when it was stopped, replaced by another animation of the same
// property, or its target went away. The report goes to the owner's callback only while the
// owner lives.
class Animation : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(bool finished)>;

    ~Animation() override;

    bool isRunning() const { return !m_ended; }
    QObject* target() const { return m_target; }
    QByteArray property() const { return m_property; }

    // Interrupts: the property keeps the value it has now.
    void stop();
    // Jumps to the end value at once.
    void finish();

private:
    friend class Animator;
    Animation(QObject* target, const QByteArray& property, const QVariant& from, const QVariant& to,
              int ms, QObject* owner, Done done);
    void start(bool instant);
    void end(bool finished);

    QPointer<QObject> m_target;
    QByteArray m_property;
    QVariant m_to;
    QPointer<QObject> m_owner;
    bool m_hasOwner = false;
    Done m_done;
    QVariantAnimation* m_animation = nullptr;
    bool m_ended = false;
};
