#pragma once

#include <QObject>
#include <QPointer>

// A delegate kept through a guarded reference: the interface pointer is handed out only while
// the object behind it is alive, so a late callback never reaches a deleted screen. Delegates
// are QObjects; anything else is not kept at all.
template <class Interface>
class GuardedDelegate {
public:
    GuardedDelegate() = default;
    GuardedDelegate(Interface* delegate)
        : m_object(dynamic_cast<QObject*>(delegate)), m_interface(m_object ? delegate : nullptr) {}

    Interface* get() const { return m_object ? m_interface : nullptr; }
    Interface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    QObject* object() const { return m_object; }

private:
    QPointer<QObject> m_object;
    Interface* m_interface = nullptr;
};
