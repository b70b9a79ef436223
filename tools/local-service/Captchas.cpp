/*
 * Holds a message back in the captchas table until its captcha is solved. hold() stores the
 * message under a new session with a random answer and replies with the picture, renew() changes
 * the answer, and release() hands the message back for the right one. Armed captchas are a
 * separate queue of rows, each spent by one takeArmed(). All state is in the database, so the
 * session text is the only link between these calls.
 */
#include "Captchas.h"

#include <openssl/rand.h>

#include "CaptchaImage.h"
#include "ReplyCodes.h"
#include "ServiceDatabase.h"

namespace {
constexpr int AnswerDigits = 5;

std::string randomHex(int bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        unsigned char byte = 0;
        RAND_bytes(&byte, 1);
        out.push_back(digits[byte >> 4]);
        out.push_back(digits[byte & 0xF]);
    }
    return out;
}

std::string randomDigits() {
    std::string out;
    while (static_cast<int>(out.size()) < AnswerDigits) {
        unsigned char byte = 0;
        RAND_bytes(&byte, 1);
        // The values 0 to 249 hold each digit 25 times. Keeping 250 to 255 would make 0 to 5
        // slightly more likely.
        if (byte < 250) {
            out.push_back(static_cast<char>('0' + byte % 10));
        }
    }
    return out;
}

ServiceReply captchaReply(const std::string& session, const std::string& answer) {
    ServiceReply reply{ReplyCodes::Captcha, {}, {}};
    // The answer leaves here only as a picture; the session goes along so that the client can name
    // the captcha later.
    reply.add("i", ServiceReply::wireValue(CaptchaImage::base64(CaptchaImage::png(answer))));
    reply.add("z", session);
    return reply;
}
}  // namespace

namespace Captchas {
bool arm(ServiceDatabase& database) {
    // Each call adds a row, so arming twice makes the next two takeArmed() calls succeed.
    return database.execute("INSERT INTO captcha_armed DEFAULT VALUES");
}

bool takeArmed(ServiceDatabase& database) {
    const auto row = database.queryOne("SELECT MIN(id) AS id FROM captcha_armed");
    // MIN() yields a row even for an empty table, so the empty id is what tells that nothing is
    // armed.
    if (!row || row->at("id").empty()) {
        return false;
    }
    return database.execute("DELETE FROM captcha_armed WHERE id = ?1", {row->at("id")});
}

ServiceReply hold(ServiceDatabase& database, const HeldSend& send) {
    // 16 random bytes become 32 hex characters.
    const std::string session = randomHex(16);
    const std::string answer = randomDigits();
    // The message is stored before the picture is sent, so every captcha shown has a row that
    // release() can find.
    if (!database.execute("INSERT INTO captchas (session, name, answer, service_id, receiver, body,"
                          " picture) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                          {session, send.sender, answer, std::to_string(send.serviceId),
                           send.receiver, send.body, send.picture})) {
        return {ReplyCodes::CaptchaGenericError, {}, {}};
    }
    return captchaReply(session, answer);
}

std::optional<ServiceReply> renew(ServiceDatabase& database, const std::string& session) {
    // An UPDATE that matches no row still succeeds, so an unknown session has to be caught first.
    if (!answer(database, session)) {
        return std::nullopt;
    }
    const std::string fresh = randomDigits();
    // Only the answer changes: the held message and its session stay, and the old picture's digits
    // no longer release it.
    if (!database.execute("UPDATE captchas SET answer = ?1 WHERE session = ?2", {fresh, session})) {
        return std::nullopt;
    }
    return captchaReply(session, fresh);
}

std::optional<std::string> answer(ServiceDatabase& database, const std::string& session) {
    const auto row = database.queryOne("SELECT answer FROM captchas WHERE session = ?1", {session});
    if (!row) {
        return std::nullopt;
    }
    return row->at("answer");
}

std::optional<HeldSend> release(ServiceDatabase& database, const std::string& session,
                                const std::string& typed) {
    const auto row = database.queryOne(
        "SELECT name, answer, service_id, receiver, body, picture FROM captchas"
        " WHERE session = ?1",
        {session});
    // A wrong answer leaves the row in place, so the user can try again or ask for a new picture.
    if (!row || row->at("answer") != typed) {
        return std::nullopt;
    }
    // The fields were already read into row, so the message outlives its deletion. A repeated
    // answer for the session then finds nothing to release.
    database.execute("DELETE FROM captchas WHERE session = ?1", {session});
    // std::stoi throws on text that is not a number; hold() writes this column with
    // std::to_string.
    return HeldSend{row->at("name"), std::stoi(row->at("service_id")), row->at("receiver"),
                    row->at("body"), row->at("picture")};
}
}  // namespace Captchas
