#pragma once

#include <QString>

// A request or reply body as the log shows it: a long Base64 value (a picture, a captcha) as
// its first characters and its length, and the whole held to a few kilobytes, so that neither
// a large picture nor a hostile reply fills the log.
class LoggedText {
public:
    static constexpr int kMaxLength = 4096;
    static constexpr int kLongValue = 256;
    static constexpr int kValueHead = 16;

    static QString shortened(const QString& formText);
};
