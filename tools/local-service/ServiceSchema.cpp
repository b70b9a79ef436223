#include "ServiceSchema.h"

namespace ServiceSchema {
const std::vector<std::string>& steps() {
    static const std::vector<std::string> list = {
        // 1: the service's users. Passwords only as salted digests (PasswordHash).
        "CREATE TABLE users ("
        " name TEXT PRIMARY KEY NOT NULL,"
        " password_hash TEXT NOT NULL,"
        " number TEXT NOT NULL DEFAULT '',"
        " credit TEXT NOT NULL DEFAULT '',"
        " free_sms TEXT NOT NULL DEFAULT '')",
    };
    return list;
}
}  // namespace ServiceSchema
