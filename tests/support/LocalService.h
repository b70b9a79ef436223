#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// mirvo-local-service on a free loopback port with a state folder of its own, for tests that
// talk to the service. Control calls wait for their answer (they spin the event loop).
class LocalService {
public:
    struct Script {
        QString action;
        std::optional<int> code;  // without one the service's own handler answers
        QString fields = {};      // reply text after the code, as it stands ("t=Hi&n=2")
        int delayMs = 0;
        bool cut = false;  // the connection closes half-way through the reply
    };

    struct Reply {
        int status = 0;  // HTTP status, 0 when none arrived
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QByteArray body;
    };

    LocalService();
    ~LocalService();
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    // Starts the service; false with the reason in errorString().
    bool start();
    void stop();
    // Stops and starts it again on the same state folder.
    bool restart();

    quint16 port() const { return m_port; }
    // "127.0.0.1:PORT", as the client's host settings take it.
    QString host() const;
    QString stateDir() const { return m_stateDir.path(); }
    QString errorString() const { return m_error; }
    // What the service has logged so far.
    QString log();

    bool addUser(const QString& name, const QString& password, const QString& number = {},
                 const QString& credit = {}, const QString& freeSms = {}, bool activated = true);
    bool scriptNext(const Script& script);
    bool scriptReply(const QString& action, int code, const QString& fields = {});
    bool delayNext(const QString& action, int milliseconds);
    bool cutNext(const QString& action);
    // How many numbers the user may invite in all (50 unless set).
    bool setInviteLimit(const QString& name, int max);
    // The next send is held back behind a captcha.
    bool armCaptcha();
    // The text the captcha of the session shows; empty for an unknown session.
    QString captchaAnswer(const QString& session);

    // The activation code waiting for the user (the SMS the phone would get); empty when none.
    QString activationCode(const QString& name);
    // A message from the user named from to the user whose number is to, waiting in that
    // user's inbox as if it had been sent.
    bool deliver(const QString& from, const QString& to, const QString& text);
    // The next social post gets the code for the network.
    bool failSocialNetwork(int network, int code);
    // The social posts recorded so far, one per network that took one: user, network,
    // picture ("0" or "1") and text, tab-separated.
    QStringList socialPosts();
    // Posts a body as it stands to a path of the service and waits for the whole answer.
    Reply post(const QString& path, const QByteArray& body);

private:
    bool control(const QList<std::pair<QString, QString>>& fields, QByteArray* answer = nullptr);

    QTemporaryDir m_stateDir;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QNetworkAccessManager> m_network;
    quint16 m_port = 0;
    QString m_error;
    QString m_log;
};
