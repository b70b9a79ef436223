#pragma once

#include <string>
#include <string_view>

// The picture of a captcha: the digits drawn large on a speckled grey ground, as a PNG, so
// that a person can read it on the client's captcha screen.
namespace CaptchaImage {
// A PNG of the digits (only 0-9 are drawn; anything else is left blank).
std::string png(std::string_view digits);
// Standard Base64 with "=" padding, on one line.
std::string base64(std::string_view bytes);
}  // namespace CaptchaImage
