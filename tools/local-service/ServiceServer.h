#pragma once

#include <httplib.h>

#include <memory>
#include <mutex>
#include <string>

#include "ReplyScript.h"
#include "ServiceDatabase.h"

struct ServiceReply;

// The HTTP side: POST /b.php speaks the protocol, POST /control lets a test shape the
// service, GET serves the terms and privacy pages. Requests are served on the server's worker
// threads, one at a time against the state.
class ServiceServer {
public:
    ServiceServer(std::unique_ptr<ServiceDatabase> database, std::string key);

    // Binds to the port on 127.0.0.1 (0: a free one); the bound port, or -1.
    int bind(int port);
    // Serves until the process ends.
    bool serve();

    // The state, for start-up work before serve(); afterwards only under the lock.
    ServiceDatabase& database() { return *m_database; }

private:
    void handleService(const httplib::Request& request, httplib::Response& response);
    void handleControl(const httplib::Request& request, httplib::Response& response);
    void send(const ServiceReply& reply, bool cut, httplib::Response& response);

    httplib::Server m_server;
    std::unique_ptr<ServiceDatabase> m_database;
    std::string m_key;
    std::mutex m_stateMutex;
    ReplyScript m_script;
};
