// mirvo-local-service: the service's side of the protocol on 127.0.0.1, for tests and for
// running the client on this machine.
//
//   mirvo-local-service --port P --state DIR [--demo-user NAME] [--exit-with-parent]
//                       [--cheap-digest]   (benchmarks only: one-round password digests)
//
// Port 0 picks a free port. The bound port is the first line on standard output; with
// --demo-user the user gets a new random password, printed on the next line with its number. The
// log goes to standard error.
#include <openssl/rand.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "MirvoBuildConfig.h"
#include "PasswordHash.h"
#include "ServiceDatabase.h"
#include "ServiceServer.h"
#include "Users.h"

namespace {
constexpr const char* StateFileName = "local-service.sqlite";
// The demo user has a number and some credit, so that it can send and be written to at once.
constexpr const char* DemoNumber = "393330000001";
constexpr const char* DemoCredit = "10";
constexpr const char* DemoFreeSms = "5";
constexpr std::string_view Key = MIRVO_SCRAMBLER_KEY;
static_assert(Key.size() == 32, "the scrambler key is 32 hexadecimal characters");

struct Options {
    int port = -1;
    std::string stateDir;
    std::string demoUser;
    bool exitWithParent = false;
    bool cheapDigest = false;
};

int usage() {
    std::fprintf(stderr,
                 "usage: mirvo-local-service --port P --state DIR [--demo-user NAME] "
                 "[--exit-with-parent] [--cheap-digest]\n");
    return 2;
}

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--port" && hasValue) {
            const std::string value = argv[++i];
            if (value.empty() || value.size() > 5 ||
                value.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(value) > 65535) {
                return std::nullopt;
            }
            options.port = std::stoi(value);
        } else if (argument == "--state" && hasValue) {
            options.stateDir = argv[++i];
        } else if (argument == "--demo-user" && hasValue) {
            options.demoUser = argv[++i];
        } else if (argument == "--exit-with-parent") {
            options.exitWithParent = true;
        } else if (argument == "--cheap-digest") {
            options.cheapDigest = true;
        } else {
            return std::nullopt;
        }
    }
    if (options.port < 0 || options.stateDir.empty()) {
        return std::nullopt;
    }
    return options;
}

// Twelve letters and digits from the strong random source, without modulo bias.
std::string randomPassword() {
    static const std::string alphabet = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    const unsigned limit = 256 - 256 % alphabet.size();
    std::string password;
    while (password.size() < 12) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1) {
            return {};
        }
        if (byte < limit) {
            password.push_back(alphabet[byte % alphabet.size()]);
        }
    }
    return password;
}
}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        return usage();
    }
    if (options->exitWithParent) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() == 1) {
            return 1;
        }
    }
    if (options->cheapDigest) {
        PasswordHash::useCheapDigests();
        std::fprintf(stderr, "mirvo-local-service: cheap password digests, for benchmarks only\n");
    }
    std::error_code error;
    std::filesystem::create_directories(options->stateDir, error);
    const std::string path = (std::filesystem::path(options->stateDir) / StateFileName).string();
    std::string reason;
    auto database = ServiceDatabase::open(path, reason);
    if (!database) {
        std::fprintf(stderr, "mirvo-local-service: cannot open %s: %s\n", path.c_str(),
                     reason.c_str());
        return 1;
    }

    // SIGTERM ends the process at once: every change is already committed.
    ServiceServer server(std::move(database), std::string(Key));
    const int port = server.bind(options->port);
    if (port < 0) {
        std::fprintf(stderr, "mirvo-local-service: cannot listen on 127.0.0.1:%d\n", options->port);
        return 1;
    }
    std::printf("%d\n", port);
    if (!options->demoUser.empty()) {
        const std::string password = randomPassword();
        if (password.empty() ||
            !Users::save(server.database(),
                         {options->demoUser, DemoNumber, DemoCredit, DemoFreeSms, {}}, password)) {
            std::fprintf(stderr, "mirvo-local-service: cannot set up the demo user\n");
            return 1;
        }
        std::printf("demo user: %s password: %s number: +%s\n", options->demoUser.c_str(),
                    password.c_str(), DemoNumber);
    }
    std::fflush(stdout);
    std::fprintf(stderr, "mirvo-local-service: listening on 127.0.0.1:%d, state in %s\n", port,
                 path.c_str());
    return server.serve() ? 0 : 1;
}
