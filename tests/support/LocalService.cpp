/*
 * Runs the service as a child process and talks to it over HTTP. start() launches it, learns its
 * port from standard output and creates the network manager; stop() undoes that but keeps the
 * state folder and the collected log. The typed helpers build field lists for control(), which
 * encodes them and sends them through post(). Failures come back as false or an empty result, and
 * start() and control() leave the reason in m_error.
 */
#include "support/LocalService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkRequest>
#include <QUrl>

namespace {
constexpr int StartTimeoutMs = 10000;
constexpr int ReplyTimeoutMs = 30000;

QByteArray formEncoded(const QList<std::pair<QString, QString>>& fields) {
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty()) {
            body += '&';
        }
        // Encoding both halves keeps separators inside a value from splitting it: the value
        // "t=Hi&n=2" travels as "t%3DHi%26n%3D2".
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}
}  // namespace

LocalService::LocalService() : m_stateDir(QDir::tempPath() + "/mirvo-service-XXXXXX") {}

LocalService::~LocalService() {
    stop();
}

bool LocalService::start() {
    // Starting twice replaces the running process. The folder belongs to this object and not to
    // the process, so the new one finds the files the old one left.
    stop();
    if (!m_stateDir.isValid()) {
        m_error = "no state folder";
        return false;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(QStringLiteral(MIRVO_LOCAL_SERVICE_PATH));
    // Port 0 leaves the choice of a free port to the service, which reports it as the first line
    // it prints.
    m_process->setArguments({"--port", "0", "--state", m_stateDir.path(), "--exit-with-parent"});
    m_process->start();
    if (!m_process->waitForStarted(StartTimeoutMs)) {
        m_error = "cannot start " + m_process->program() + ": " + m_process->errorString();
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    // Waits in slices of 100 ms so that a process that exits early ends the loop at once instead
    // of using up the whole 10 seconds.
    while (!m_process->canReadLine() && waited.elapsed() < StartTimeoutMs &&
           m_process->state() == QProcess::Running) {
        m_process->waitForReadyRead(100);
    }
    bool ok = false;
    const int port = QString::fromUtf8(m_process->readLine()).trimmed().toInt(&ok);
    // An empty line, from a timeout or an early exit, fails the conversion and lands here too, as
    // does a printed 0 or 70000.
    if (!ok || port <= 0 || port > 65535) {
        m_error = "the service gave no port: " + log();
        stop();
        return false;
    }
    // Port and network manager are set only now, so post() refuses calls until a start has
    // succeeded.
    m_port = static_cast<quint16>(port);
    m_network = std::make_unique<QNetworkAccessManager>();
    return true;
}

void LocalService::stop() {
    if (!m_process) {
        return;
    }
    log();
    m_process->terminate();
    // Asks politely first and kills after 5 seconds, so a hung service cannot block the test run
    // for good.
    if (!m_process->waitForFinished(5000)) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    // Picks up what was written during shutdown, which must happen before the process object goes.
    // m_log is never cleared, so it spans restarts.
    m_log += QString::fromUtf8(m_process->readAllStandardError());
    m_process.reset();
    m_network.reset();
    m_port = 0;
}

bool LocalService::restart() {
    stop();
    return start();
}

QString LocalService::host() const {
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString LocalService::log() {
    if (m_process) {
        m_log += QString::fromUtf8(m_process->readAllStandardError());
    }
    return m_log;
}

bool LocalService::addUser(const QString& name, const QString& password, const QString& number,
                           const QString& credit, const QString& freeSms, bool activated) {
    return control({{"op", "add-user"},
                    {"name", name},
                    {"password", password},
                    {"number", number},
                    {"credit", credit},
                    {"free_sms", freeSms},
                    {"activated", activated ? "1" : "0"}});
}

bool LocalService::scriptNext(const Script& script) {
    QList<std::pair<QString, QString>> fields = {{"op", "script"}, {"action", script.action}};
    // Tests whether a code is present, not its value, so a code of 0 is still sent.
    if (script.code) {
        fields.append({"code", QString::number(*script.code)});
    }
    if (!script.fields.isEmpty()) {
        fields.append({"fields", script.fields});
    }
    if (script.delayMs > 0) {
        fields.append({"delay", QString::number(script.delayMs)});
    }
    if (script.cut) {
        fields.append({QStringLiteral("cut"), QStringLiteral("1")});
    }
    return control(fields);
}

bool LocalService::scriptReply(const QString& action, int code, const QString& fields) {
    return scriptNext({action, code, fields, 0, false});
}

bool LocalService::delayNext(const QString& action, int milliseconds) {
    // With no code, the service's own handler still answers, only later.
    return scriptNext({action, std::nullopt, {}, milliseconds, false});
}

bool LocalService::cutNext(const QString& action) {
    return scriptNext({action, std::nullopt, {}, 0, true});
}

bool LocalService::setInviteLimit(const QString& name, int max) {
    return control({{"op", "invite-limit"}, {"name", name}, {"max", QString::number(max)}});
}

bool LocalService::armCaptcha() {
    return control({{"op", "captcha"}});
}

QString LocalService::captchaAnswer(const QString& session) {
    QByteArray answer;
    // A refused call and an empty answer both give an empty string; errorString() is set only by
    // the refusal.
    if (!control({{"op", "captcha-answer"}, {"session", session}}, &answer)) {
        return {};
    }
    return QString::fromUtf8(answer).trimmed();
}

QString LocalService::activationCode(const QString& name) {
    QByteArray answer;
    if (!control({{"op", "activation-code"}, {"name", name}}, &answer)) {
        return {};
    }
    return QString::fromUtf8(answer).trimmed();
}

bool LocalService::deliver(const QString& from, const QString& to, const QString& text) {
    return control({{"op", "deliver"}, {"from", from}, {"to", to}, {"text", text}});
}

bool LocalService::failSocialNetwork(int network, int code) {
    return control({{"op", "social-fail"},
                    {"network", QString::number(network)},
                    {"code", QString::number(code)}});
}

QStringList LocalService::socialPosts() {
    QByteArray answer;
    if (!control({{"op", "social-posts"}}, &answer)) {
        return {};
    }
    // Skipping empty parts keeps a final newline from adding a blank entry: "a\nb\n" gives two.
    return QString::fromUtf8(answer).split('\n', Qt::SkipEmptyParts);
}

bool LocalService::control(const QList<std::pair<QString, QString>>& fields, QByteArray* answer) {
    const Reply reply = post("/control", formEncoded(fields));
    // Status is 0 when no HTTP reply arrived, so connection failures count as refusals too,
    // usually with no body text to quote. The caller's answer is left untouched.
    if (reply.status != 200) {
        m_error = "control call refused: " + QString::fromUtf8(reply.body).trimmed();
        return false;
    }
    if (answer) {
        *answer = reply.body;
    }
    return true;
}

LocalService::Reply LocalService::post(const QString& path, const QByteArray& body) {
    Reply result;
    // Without a started service this returns at once with status 0, rather than posting to port 0.
    if (!m_network) {
        result.error = QNetworkReply::ConnectionRefusedError;
        return result;
    }
    QNetworkRequest request(QUrl(QStringLiteral("http://%1%2").arg(host(), path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setTransferTimeout(ReplyTimeoutMs);
    QNetworkReply* reply = m_network->post(request, body);
    QEventLoop loop;
    // finished is emitted from the event loop, not inside post(), so connecting here does not miss
    // it. It also fires on errors and on the transfer timeout, so the loop ends without a reply.
    // Other events run meanwhile, so client code under test can act during this call.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.error = reply->error();
    result.body = reply->readAll();
    reply->deleteLater();
    return result;
}
