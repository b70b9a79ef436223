#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

#include "managers/InboxDownloadDelegate.h"

class Response;

// The answering object of the conversation's inbox downloads, apart from its sends: an inbox
// reply never reaches the send's handlers, nor a send reply the inbox's.
class ConversationInboxRelay : public QObject, public InboxDownloadDelegate {
    Q_OBJECT
public:
    using Success = std::function<void(const Response&)>;
    using Failure = std::function<void(int)>;

    ConversationInboxRelay(Success success, Failure failure, QObject* parent)
        : QObject(parent), m_success(std::move(success)), m_failure(std::move(failure)) {}

    void requestSuccess(const Response& response) override { m_success(response); }
    void messageError(int code) override { m_failure(code); }

private:
    Success m_success;
    Failure m_failure;
};
