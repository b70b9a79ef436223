/*
 * Wraps a LocalInlet made with the kMaxPayload limit and passes its received signal on as
 * payloadReceived; open() and path() go straight to it.
 */
#include "platform/PushInlet.h"

#include <QStandardPaths>

#include "platform/LocalInlet.h"

PushInlet::PushInlet(QObject* parent)
    : QObject(parent), m_inlet(new LocalInlet("Push payload", kMaxPayload, this)) {
    connect(m_inlet, &LocalInlet::received, this, &PushInlet::payloadReceived);
}

PushInlet::~PushInlet() = default;

QString PushInlet::pathForToken(const QString& tokenHex) {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/mirvo/" + tokenHex;
}

bool PushInlet::open(const QString& path, QString* error) {
    return m_inlet->open(path, error);
}

const QString& PushInlet::path() const {
    return m_inlet->path();
}
