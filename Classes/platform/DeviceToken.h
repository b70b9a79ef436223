#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The device's identity for remote notifications: 32 random bytes, made once and kept in the
// documents folder, so the service can address this installation across runs.
class DeviceToken {
public:
    static constexpr int kLength = 32;

    explicit DeviceToken(const QByteArray& data) : m_data(data) {}

    const QByteArray& data() const { return m_data; }
    // As the handset describes token data: "<" groups of eight hex digits apart by blanks ">".
    QString description() const;
    // The hex digits alone, lower case.
    QString hexText() const;

    // The kept token, made and stored (readable by its owner only) on first use or when the
    // stored one is not a token. Nullopt, with the reason, when it cannot be kept.
    static std::optional<DeviceToken> keptToken(QString* error);
    static QString storePath();

private:
    QByteArray m_data;
};
