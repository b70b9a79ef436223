#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "managers/MessageSendingDelegate.h"

class MessageComposer;
class Response;

// The answering object of one send of the composer: it hands the request's results to the
// composer for as long as it is the request the composer waits for, so an answer to a request
// that was cancelled or replaced reaches nobody.
class ComposerRequestRelay : public QObject, public MessageSendingDelegate {
    Q_OBJECT
public:
    ComposerRequestRelay(MessageComposer* composer, int token, QObject* parent = nullptr)
        : QObject(parent), m_composer(composer), m_token(token) {}

    void messageSent(const Response& reply, const QString& senderName) override;
    void messageError(int code) override;
    void specialMessageError(const Response& reply) override;
    void showCaptcha(const QString& image, const QString& session) override;
    void requestSuccess(const Response& reply) override;

    int token() const { return m_token; }

private:
    MessageComposer* current() const;

    QPointer<MessageComposer> m_composer;
    int m_token;
};
