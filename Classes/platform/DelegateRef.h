#pragma once

#include <QObject>
#include <QPointer>

// A guarded reference to a delegate: the interface pointer beside a QPointer to the same
// object, so a delegate that has been deleted is never reached. Delegates are QObjects; a
// delegate that is not one can never be reached through this.
template <typename T>
class DelegateRef {
public:
    DelegateRef() = default;
    DelegateRef(T* delegate) : m_delegate(delegate), m_object(dynamic_cast<QObject*>(delegate)) {}

    // The delegate while it lives, else nullptr.
    T* get() const { return m_object ? m_delegate : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_delegate = nullptr;
    QPointer<QObject> m_object;
};
