#pragma once

class Response;

// What an invitation request reports.
class InviteDelegate {
public:
    virtual ~InviteDelegate() = default;
    virtual void inviteSuccess(const Response& response) {}
    // Any code but 20; code 70 carries one code per invitee, in request order, in the fields
    // whose names begin "s_".
    virtual void inviteError(const Response& response) {}
    // 0: the connection failed; ResponseCodes::PasswordWithheld: not sent, the password could
    // not be read.
    virtual void messageError(int code) {}
};
