#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "service/ResponseCode.h"

class MessageComposer;
class Response;

// The answering object of one send of the composer: it hands the request's results to the
// composer for as long as it is the request the composer waits for, so an answer to a request
// that was cancelled or replaced reaches nobody.
class ComposerRequestRelay : public QObject {
    Q_OBJECT
public:
    ComposerRequestRelay(MessageComposer* composer, int token, QObject* parent = nullptr)
        : QObject(parent), m_composer(composer), m_token(token) {}

    void messageSent(const Response& reply, const QString& senderName);
    void messageError(ResponseCode code);
    void specialMessageError(const Response& reply);
    void showCaptcha(const QString& image, const QString& session);
    void requestSuccess(const Response& reply);

    int token() const { return m_token; }

private:
    MessageComposer* current() const;

    QPointer<MessageComposer> m_composer;
    int m_token;
};
