#pragma once

#include <memory>

#include "managers/AntiSpamDelegate.h"
#include "model/ContactLike.h"
#include "platform/DelegateRef.h"
#include "service/ResponseDelegate.h"

class Request;

// The anti-spam filter for one sender (m with n "1").
class AntiSpamManager : public ResponseDelegate {
public:
    // on: the sender's messages are to be filtered out (sent as r "0"); off lets them through
    // (r "1").
    static std::shared_ptr<Request> setAntiSpamForUser(const ContactLike& contact, bool on,
                                                       AntiSpamDelegate* delegate);

    void requestSuccess(const Response& response) override;
    void requestError() override;
    void requestWithheld() override;

    AntiSpamDelegate* responseDelegate() const { return m_responseDelegate.get(); }
    void setResponseDelegate(AntiSpamDelegate* delegate) { m_responseDelegate = delegate; }
    char requestCode() const { return m_requestCode; }
    void setRequestCode(char code) { m_requestCode = code; }

private:
    // The code's warning, then the end of the waiting.
    void fail(int code);

    DelegateRef<AntiSpamDelegate> m_responseDelegate;
    char m_requestCode = 0;
};
