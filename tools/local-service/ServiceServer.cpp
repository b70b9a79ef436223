#include "ServiceServer.h"

#include <array>
#include <chrono>
#include <optional>
#include <thread>

#include "ActionHandlers.h"
#include "BuyCreditPage.h"
#include "ControlEndpoint.h"
#include "FormBody.h"
#include "ReplyCodes.h"
#include "ScrambledFields.h"
#include "ServiceLog.h"
#include "ServicePages.h"
#include "ServiceReply.h"
#include "TextChecks.h"
#include "Unscrambler.h"

namespace {
constexpr const char* Loopback = "127.0.0.1";
constexpr const char* ReplyType = "text/plain; charset=utf-8";
// Pictures travel as Base64 in the body; anything far beyond that is not a request.
constexpr size_t LongestBody = 32 * 1024 * 1024;
// Every request opens with these, in this order.
constexpr std::array<const char*, 5> FixedFields = {"i", "c", "v", "l", "a"};

bool hasFixedFields(const std::vector<FormField>& fields) {
    if (fields.size() < FixedFields.size()) {
        return false;
    }
    for (size_t k = 0; k < FixedFields.size(); ++k) {
        if (fields[k].name != FixedFields[k]) {
            return false;
        }
    }
    return !fields[4].value.empty();
}

// The request as the log shows it: scrambled values left out, their names and "=" kept.
std::string logText(const std::string& action, const std::vector<FormField>& fields) {
    std::string text;
    for (const FormField& field : fields) {
        if (!text.empty()) {
            text += "&";
        }
        text += FormBody::percentEncode(field.name) + "=";
        if (!ScrambledFields::isScrambled(action, field.name)) {
            text += FormBody::percentEncode(field.value);
        }
    }
    return text;
}

// The whole body; nothing when it could not be read or was over the payload limit.
std::optional<std::string> wholeBody(const httplib::ContentReader& reader) {
    std::string body;
    const bool read = reader([&body](const char* data, size_t length) {
        body.append(data, length);
        return true;
    });
    return read ? std::optional<std::string>(std::move(body)) : std::nullopt;
}
}  // namespace

ServiceServer::ServiceServer(std::unique_ptr<ServiceDatabase> database, std::string key)
    : m_database(std::move(database)), m_key(std::move(key)) {
    m_server.set_payload_max_length(LongestBody);
    // A reply goes out in several writes: without this, Nagle's algorithm holds the last one
    // until the client's delayed acknowledgement, some 40 ms a request on loopback.
    m_server.set_tcp_nodelay(true);
    // Read through a content reader: the library's own body reading refuses form bodies over
    // 8 KiB whatever the payload limit says, and a picture is far larger than that. The
    // reader still holds to the payload limit.
    m_server.Post("/b.php", [this](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& reader) {
        if (const auto body = wholeBody(reader)) {
            handleService(request, *body, response);
        } else {
            response.status = 413;
        }
    });
    // The buy-credit page checks the query it is given.
    m_server.Get(
        "/buy-credit.html", [this](const httplib::Request& request, httplib::Response& response) {
            BuyCreditPage::Page page{400, "no query\n"};
            if (request.has_param("p")) {
                std::lock_guard lock(m_stateMutex);
                page = BuyCreditPage::answer(request.get_param_value("p"), *m_database, m_key);
            }
            response.status = page.status;
            response.set_content(page.html, "text/html; charset=utf-8");
        });
    // The static pages the client's browser page opens.
    m_server.Get(R"(/.*)", [](const httplib::Request& request, httplib::Response& response) {
        const std::optional<std::string> page = ServicePages::page(request.path);
        if (!page) {
            response.status = 404;
            response.set_content("not found\n", ReplyType);
            return;
        }
        response.set_content(*page, "text/html; charset=utf-8");
    });
    m_server.Post("/control", [this](const httplib::Request&, httplib::Response& response,
                                     const httplib::ContentReader& reader) {
        if (const auto body = wholeBody(reader)) {
            handleControl(*body, response);
        } else {
            response.status = 413;
        }
    });
}

int ServiceServer::bind(int port) {
    if (port == 0) {
        return m_server.bind_to_any_port(Loopback);
    }
    return m_server.bind_to_port(Loopback, port) ? port : -1;
}

bool ServiceServer::serve() {
    return m_server.listen_after_bind();
}

void ServiceServer::handleService(const httplib::Request& request, const std::string& body,
                                  httplib::Response& response) {
    auto fields = FormBody::parse(body);
    if (!fields || !hasFixedFields(*fields)) {
        // The body is not logged: it may hold a password.
        ServiceLog::line("request: unreadable body of " + std::to_string(body.size()) + " bytes");
        send({ReplyCodes::WrongInput, {}, {}}, false, response);
        return;
    }
    const std::string action = (*fields)[4].value;
    ServiceLog::line("request: " + logText(action, *fields));

    ServiceRequest serviceRequest{action, std::move(*fields), request.get_header_value("Host")};
    for (FormField& field : serviceRequest.fields) {
        if (ScrambledFields::isScrambled(action, field.name)) {
            auto plain = Unscrambler::unscramble(field.value, m_key);
            if (!plain) {
                ServiceLog::line("request: field " + field.name + " is not scrambled text");
                send({ReplyCodes::WrongInput, {}, {}}, false, response);
                return;
            }
            field.value = std::move(*plain);
        }
        if (!TextChecks::isUtf8(field.value)) {
            ServiceLog::line("request: field " + field.name + " is not UTF-8 text");
            send({ReplyCodes::WrongInput, {}, {}}, false, response);
            return;
        }
    }

    const std::optional<ScriptedReply> scripted = m_script.take(action);
    if (scripted && scripted->delayMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(scripted->delayMs));
    }
    ServiceReply reply;
    if (scripted && scripted->code) {
        reply = {*scripted->code, {}, scripted->fields};
    } else if (const ActionHandler handler = ActionHandlers::find(action)) {
        std::lock_guard lock(m_stateMutex);
        reply = handler(serviceRequest, *m_database);
        reply.extra = scripted ? scripted->fields : std::string();
    } else {
        ServiceLog::line("request: no handler for action " + action);
        reply = {ReplyCodes::WrongInput, {}, {}};
    }
    send(reply, scripted && scripted->cut, response);
}

void ServiceServer::send(const ServiceReply& reply, bool cut, httplib::Response& response) {
    const std::string text = reply.text();
    ServiceLog::line(std::string(cut ? "reply (cut): " : "reply: ") + text);
    if (!cut) {
        response.set_content(text, ReplyType);
        return;
    }
    // Promise the whole reply, send half of it, then give up: the client sees the
    // connection end in the middle of the body.
    response.set_content_provider(text.size(), ReplyType,
                                  [text](size_t offset, size_t, httplib::DataSink& sink) {
                                      if (offset == 0) {
                                          sink.write(text.data(), text.size() / 2);
                                      }
                                      return false;
                                  });
}

void ServiceServer::handleControl(const std::string& body, httplib::Response& response) {
    const auto fields = FormBody::parse(body);
    ControlEndpoint::Outcome outcome{false, "unreadable control body"};
    if (fields) {
        std::lock_guard lock(m_stateMutex);
        outcome = ControlEndpoint::handle(*fields, *m_database, m_script);
    }
    ServiceLog::line("control: " + outcome.message);
    response.status = outcome.ok ? 200 : 400;
    response.set_content(outcome.message + "\n", ReplyType);
}
