#pragma once

#include <QString>

class Response;

// What the send, captcha-answer and captcha-renewal requests report.
class MessageSendingDelegate {
public:
    virtual ~MessageSendingDelegate() = default;
    // Codes 22 and 23; mirvoText names the sending tier for the main endpoint, else null.
    virtual void messageSent(const Response& response, const QString& mirvoText) {}
    // Code 25: the captcha picture as Base64 text (fields i) and its session (z), unchanged.
    virtual void showCaptcha(const QString& image, const QString& session) {}
    // Code 98: field t holds the text to show after the code's.
    virtual void specialMessageError(const Response& response) {}
    // Code 20.
    virtual void requestSuccess(const Response& response) {}
    // Any other code, and 0 for a failed connection.
    virtual void messageError(int code) {}
};
