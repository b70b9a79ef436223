#include "Captchas.h"
#include "ReplyCodes.h"
#include "Sending.h"
#include "handlers/Handlers.h"

namespace Handlers {
// Action h: p (the text the user read) and z (the session). The right text sends what the
// captcha held back; a wrong one leaves it held, so the user can try again or ask for a new
// picture.
ServiceReply captchaAnswer(const ServiceRequest& request, ServiceDatabase& database) {
    const std::string* typed = request.value("p");
    const std::string* session = request.value("z");
    if (!typed || !session) {
        return {ReplyCodes::WrongInput, {}, {}};
    }
    if (!Captchas::answer(database, *session)) {
        return {ReplyCodes::CaptchaGenericError, {}, {}};
    }
    const auto held = Captchas::release(database, *session, *typed);
    if (!held) {
        return {ReplyCodes::CaptchaWrongCode, {}, {}};
    }
    return Sending::deliver(database, *held);
}

// Action i: z (the session): a new picture with a new text for the same held send.
ServiceReply newCaptcha(const ServiceRequest& request, ServiceDatabase& database) {
    const std::string* session = request.value("z");
    if (!session) {
        return {ReplyCodes::WrongInput, {}, {}};
    }
    auto reply = Captchas::renew(database, *session);
    if (!reply) {
        return {ReplyCodes::CaptchaGenericError, {}, {}};
    }
    return *reply;
}
}  // namespace Handlers
