#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

#include "platform/DelegateRef.h"
#include "service/Field.h"
#include "service/ResponseDelegate.h"

// One request to the service: the five fixed fields (i, c, v, l, a), then the added fields in
// order. It is sent once; until its reply or failure has been delivered the transport keeps it,
// and it keeps the instance that answers it.
class Request {
public:
    Request();

    // The request language: "1" when the code is "it", else "2". Requests made afterwards carry it.
    static void setAppLang(const QString& languageCode);
    static QString appLang();

    void addField(const Field& field);
    const QList<Field>& dynamicFields() const { return m_dynamicFields; }

    const Field& action() const { return m_action; }
    void setAction(const Field& action) { m_action = action; }
    // Sets the value of the field "a".
    void setAction(const QString& action) { m_action.setValue(action); }
    const Field& reqID() const { return m_reqID; }
    void setReqID(const Field& reqID) { m_reqID = reqID; }
    const Field& userLang() const { return m_userLang; }
    const QByteArray& responseData() const { return m_responseData; }
    void setResponseData(const QByteArray& data) { m_responseData = data; }

    // The answering instance, kept alive until the reply or the failure has been delivered.
    void setResponseDelegate(std::shared_ptr<ResponseDelegate> delegate);
    // An answering object that lives on its own (a QObject): reached only while it lives.
    void setResponseDelegate(ResponseDelegate* delegate);

    // The body, every value but the scrambled ones percent-encoded byte by byte.
    QString postString() const;
    // The body as the log shows it: the values of scrambled fields left out.
    QString loggedPostString() const;

    // Marks the request as one that must not go out (a password it needs could not be read);
    // sending it then reports it withheld instead.
    void withhold(const QString& reason) { m_withheldReason = reason; }
    const QString& withheldReason() const { return m_withheldReason; }

    // From now on nothing of the connection reaches the delegate.
    void cancelRequest() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }

    // The largest reply taken. The largest legitimate one is an inbox download with pictures:
    // a picture is at most 320 x 320 pixels, about 600 KB as it travels, so this holds a dozen
    // of them with room to spare; anything larger is no reply of the service, and reading and
    // parsing it would hold the window for seconds.
    static constexpr qsizetype kMaxReplyBytes = 8 * 1024 * 1024;
    // True once the reply has passed kMaxReplyBytes: the transport may stop reading.
    bool replyTooLarge() const { return m_replyTooLarge; }

    // The connection's events, from the transport.
    void didReceiveResponse();
    void didReceiveData(const QByteArray& data);
    void connectionDidFinishLoading();
    void didFailWithError(const QString& error);
    // It never went out (see withhold).
    void didWithhold();

    // A byte as it goes on the wire: itself for A-Z a-z 0-9 - . _, else "%" and two hex digits.
    static QString urlEncoded(int byte);
    // The same, but a slash stays a slash.
    static QString urlEncoded(int byte, bool base64);
    // Two upper-case hexadecimal digits of the value's low byte.
    static QString hexString(int value);
    // Every UTF-8 byte of the text through urlEncoded.
    static QString urlEncodedText(const QString& text);

    // The request-field scrambler: four random characters, the text's UTF-8 bytes and four more
    // random characters, each XOR the key, percent-encoded.
    static QString mirvoEncrypt(const QString& text);
    // A field whose value goes through the scrambler, marked so that logs leave it out.
    static Field scrambledField(const QString& name, const QString& value);

    // For tests: where the scrambler draws its raw 32-bit random values (an empty source
    // restores the system's strong source), and the key it uses (empty restores the built-in).
    using RandomSource = std::function<quint32()>;
    static void setRandomSource(RandomSource source);
    static void setScramblerKey(const QByteArray& key);

private:
    void deliverSuccess(const Response& response);
    void deliverError();
    void deliver(const std::function<void(ResponseDelegate&)>& callback);
    QString buildPostString(bool forLog) const;

    Field m_reqID;
    Field m_clientID;
    Field m_clientVersion;
    Field m_userLang;
    Field m_action;
    QList<Field> m_dynamicFields;
    QByteArray m_responseData;
    std::shared_ptr<ResponseDelegate> m_responseDelegate;
    DelegateRef<ResponseDelegate> m_guardedDelegate;
    bool m_cancelled = false;
    bool m_replyTooLarge = false;
    QString m_withheldReason;
};
