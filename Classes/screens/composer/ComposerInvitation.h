#pragma once

#include <QObject>

#include "managers/InviteDelegate.h"
#include "model/ContactLike.h"

// The invitation the composer offers for a recipient who does not use the service. It has its
// own answering object, so that neither its refusal nor its network failure can be taken for
// the result of a send.
class ComposerInvitation : public QObject, public InviteDelegate {
    Q_OBJECT
public:
    explicit ComposerInvitation(QObject* parent = nullptr) : QObject(parent) {}

    // Sends the invitation for this recipient alone.
    void invite(const ContactPtr& contact);

    void inviteSuccess(const Response& response) override;
    void inviteError(const Response& response) override;
    void messageError(int code) override;
};
