/*
 * Works out where user data and shipped files live from two override strings shared by the whole
 * process, with defaults while they are empty. Each lookup reads its override afresh, so a setter
 * affects later calls but not paths already handed out.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QString& documentsOverride() {
    static QString path;
    return path;
}
QString& bundleOverride() {
    static QString path;
    return path;
}
}  // namespace

QString Folders::documentsPath() {
    QString path = documentsOverride();
    if (path.isEmpty()) {
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/mirvo";
    }
    QDir().mkpath(path);
    return path;
}

QString Folders::bundleResourcesPath() {
    if (!bundleOverride().isEmpty()) {
        return bundleOverride();
    }
    return QCoreApplication::applicationDirPath() + "/resources";
}

QString Folders::pathForResource(const QString& name, const QString& type) {
    // An empty type adds no dot: "imirvo" with "sqlite" gives "imirvo.sqlite", with an empty type
    // just "imirvo".
    const QString file = type.isEmpty() ? name : name + "." + type;
    return bundleResourcesPath() + "/" + file;
}

void Folders::setDocumentsPath(const QString& path) {
    documentsOverride() = path;
}

void Folders::setBundleResourcesPath(const QString& path) {
    bundleOverride() = path;
}
