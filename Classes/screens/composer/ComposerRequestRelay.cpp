/*
 * Passes the answers to one request on to the composer. Each callback asks current() first and
 * drops the answer when that gives null. Results are wrapped as a call on the batch with the
 * default source, so the batch ignores them while a captcha is on show.
 */
#include "screens/composer/ComposerRequestRelay.h"

#include "screens/composer/ComposerBatch.h"
#include "screens/composer/MessageComposer.h"
#include "service/Response.h"

// Null once the composer is destroyed or its request token has moved on, for example when this
// relay holds 4 and the composer is at 5.
MessageComposer* ComposerRequestRelay::current() const {
    return m_composer && m_composer->requestToken() == m_token ? m_composer.data() : nullptr;
}

void ComposerRequestRelay::messageSent(const Response& reply, const QString& senderName) {
    if (MessageComposer* composer = current()) {
        // The lambda holds references to the arguments, so it has to run before this call returns.
        composer->relayedResult(
            m_token, [&](ComposerBatch& batch) { batch.messageSent(reply, senderName); });
    }
}

void ComposerRequestRelay::messageError(int code) {
    if (MessageComposer* composer = current()) {
        composer->relayedResult(m_token, [&](ComposerBatch& batch) { batch.messageError(code); });
    }
}

void ComposerRequestRelay::specialMessageError(const Response& reply) {
    if (MessageComposer* composer = current()) {
        composer->relayedResult(m_token,
                                [&](ComposerBatch& batch) { batch.specialMessageError(reply); });
    }
}

void ComposerRequestRelay::showCaptcha(const QString& image, const QString& session) {
    if (MessageComposer* composer = current()) {
        composer->relayedCaptcha(m_token, image, session);
    }
}

void ComposerRequestRelay::requestSuccess(const Response& reply) {
    if (MessageComposer* composer = current()) {
        composer->relayedResult(m_token,
                                [&](ComposerBatch& batch) { batch.requestSuccess(reply); });
    }
}
