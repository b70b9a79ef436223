#pragma once

#include <QList>
#include <QString>

#include <memory>

#include "managers/InviteDelegate.h"
#include "model/ContactLike.h"
#include "platform/DelegateRef.h"
#include "service/ResponseDelegate.h"

class Request;

// Invitations to the service by SMS (r). An instance answers one request.
class InviteManager : public ResponseDelegate {
public:
    // Nothing at all for an empty list (nullptr). The inviter's name goes along only when it
    // is longer than one character.
    static std::shared_ptr<Request> sendInvite(const QList<ContactPtr>& contacts,
                                               const QString& name, InviteDelegate* delegate);
    static std::shared_ptr<Request> sendInvite(const QList<ContactPtr>& contacts,
                                               InviteDelegate* delegate);

    void requestSuccess(const Response& response) override;
    void requestError() override;
    void requestWithheld() override;

    InviteDelegate* responseDelegate() const { return m_responseDelegate.get(); }
    void setResponseDelegate(InviteDelegate* delegate) { m_responseDelegate = delegate; }

private:
    DelegateRef<InviteDelegate> m_responseDelegate;
};
