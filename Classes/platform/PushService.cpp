#include "platform/PushService.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/LocalPushService.h"

namespace {
PushService*& installed() {
    static PushService* service = nullptr;
    return service;
}
}  // namespace

PushService::~PushService() {
    if (installed() == this) {
        installed() = nullptr;
    }
}

PushService* PushService::current() {
    if (installed()) {
        return installed();
    }
    // Owned by the application, so the inlet's socket goes away when the program ends.
    static QPointer<LocalPushService> local;
    if (!local) {
        local = new LocalPushService(QCoreApplication::instance());
    }
    return local;
}

void PushService::setCurrent(PushService* service) {
    installed() = service;
}
