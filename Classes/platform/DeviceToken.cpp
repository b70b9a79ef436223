/*
 * Loads the kept token from its file, or makes a random one and returns it only after it has been
 * saved.
 */
#include "platform/DeviceToken.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include "platform/Folders.h"

QString DeviceToken::description() const {
    const QString hex = hexText();
    QString text = "<";
    for (int at = 0; at < hex.size(); at += 8) {
        if (at > 0) {
            text += ' ';
        }
        // Eight hex digits are four bytes, and the last group may be shorter: the bytes aa bb cc
        // dd ee ff give "<aabbccdd eeff>".
        text += hex.mid(at, 8);
    }
    return text + ">";
}

QString DeviceToken::hexText() const {
    return QString::fromLatin1(m_data.toHex());
}

QString DeviceToken::storePath() {
    return Folders::documentsPath() + "/device_token";
}

std::optional<DeviceToken> DeviceToken::keptToken(QString* error) {
    QFile stored(storePath());
    if (stored.open(QIODevice::ReadOnly)) {
        // Asking for one byte more than the length lets an overlong file show as the wrong size.
        const QByteArray data = stored.read(kLength + 1);
        if (data.size() == kLength) {
            return DeviceToken(data);
        }
    }
    QByteArray data(kLength, '\0');
    QRandomGenerator::system()->generate(data.begin(), data.end());
    QSaveFile file(storePath());
    // The first failing step skips the rest, and without commit() an existing file stays as it
    // was. The permissions are narrowed before the bytes are written.
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                       file.write(data) == kLength && file.commit();
    if (!saved) {
        if (error) {
            *error = QString("Cannot keep the device token in %1").arg(storePath());
        }
        return std::nullopt;
    }
    return DeviceToken(data);
}
