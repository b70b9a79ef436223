#pragma once

class Response;

// What a social post reports.
class SocialPostDelegate {
public:
    virtual ~SocialPostDelegate() = default;
    // No social network is active: nothing was sent.
    virtual void userMustConfigureServices() {}
    virtual void socialMessageSent(const Response& response) {}
    // Any code but 20 (70 carries per-network results as the structure list "s_" with i, the
    // network, and r, its code), or nullptr when the connection failed.
    virtual void socialMessageErrorWithResponse(const Response* response) {}
    // Not sent: a password it needs (the user's, or a network's) could not be read.
    virtual void socialMessageWithheld() {}
};
