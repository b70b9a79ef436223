/*
 * Stores one device token per user and uses it to reach that user's client over a Unix socket.
 * announce looks up the token, builds the JSON payload, derives the socket path from the token and
 * writes the payload on a new connection. It does not retry: any failure on the way returns false.
 */
#include "PushDelivery.h"

#include <pwd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "ServiceDatabase.h"
#include "ServiceLog.h"

namespace {
// The client drops anything larger.
constexpr size_t LongestPayload = 4096;

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    static const char digits[] = "0123456789abcdef";
                    out += "\\u00";
                    out.push_back(digits[(c >> 4) & 0xF]);
                    out.push_back(digits[c & 0xF]);
                } else {
                    out.push_back(c);
                }
        }
    }
    return out + "\"";
}

// Qt's runtime location: XDG_RUNTIME_DIR, else its private per-user folder.
std::string runtimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A variable that is set but empty counts as unset.
    if (runtime && *runtime) {
        return runtime;
    }
    const passwd* user = getpwuid(getuid());
    return std::string("/tmp/runtime-") + (user ? user->pw_name : "");
}
}  // namespace

namespace PushDelivery {
// A later token replaces the user's earlier one, so only the latest is announced to.
bool saveToken(ServiceDatabase& database, const std::string& name, const std::string& token) {
    return database.execute(
        "INSERT INTO device_tokens (name, token) VALUES (?1, ?2)"
        " ON CONFLICT(name) DO UPDATE SET token = ?2",
        {name, token});
}

std::string inletPath(const std::string& token) {
    return runtimeFolder() + "/mirvo/" + token;
}

bool announce(ServiceDatabase& database, const std::string& name, const std::string& alert,
              int badge) {
    const auto row = database.queryOne("SELECT token FROM device_tokens WHERE name = ?1", {name});
    if (!row) {
        return false;
    }
    std::string payload = "{\"aps\":{\"alert\":" + jsonText(alert) +
                          ",\"badge\":" + std::to_string(badge) + ",\"sound\":\"default\"}}";
    // Measured after escaping, where each quote counts as two bytes. A payload that is too long
    // loses its whole alert, since cutting it could split an escape or a character; badge and
    // sound remain.
    if (payload.size() > LongestPayload) {
        payload = "{\"aps\":{\"badge\":" + std::to_string(badge) + ",\"sound\":\"default\"}}";
    }
    const std::string path = inletPath(row->at("token"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An equal size is refused too, because the copy below needs one more byte for the terminating
    // zero.
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // A client that does not read must not hold the service up.
    const timeval timeout{2, 0};
    // Set before connect, since on Linux the limit covers a blocked connect as well as each send.
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    bool sent = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    size_t offset = 0;
    while (sent && offset < payload.size()) {
        // send may take only part of the payload, so the loop goes on from offset. MSG_NOSIGNAL
        // turns a client that has hung up into an error instead of a SIGPIPE, which would by
        // default end the service.
        const ssize_t written =
            send(fd, payload.data() + offset, payload.size() - offset, MSG_NOSIGNAL);
        sent = written > 0;
        offset += sent ? static_cast<size_t>(written) : 0;
    }
    // Reached whether or not the connection worked; the end of the stream also marks the end of
    // the payload for the client.
    close(fd);
    ServiceLog::line(std::string("push: ") + (sent ? "announced" : "not delivered") +
                     " a message to " + name);
    return sent;
}
}  // namespace PushDelivery
