#pragma once

#include <QString>

#include <memory>

#include "model/MirvoContact.h"
#include "model/User.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "support/FakeTransport.h"
#include "support/TestSupport.h"

// For tests of request builders: a fresh database, the single User signed in, a scrambler
// with a fixed random source (so scrambled values can be compared) and a fake transport that
// keeps what is posted. Everything is put back when it goes.
class SignedInUser {
public:
    SignedInUser(const QString& name, const QString& password, quint32 random = 7) {
        TestSupport::freshDatabase();
        MirvoContact::resetClassState();
        RequestManager::reset();
        User::resetInstance();
        User::getInstance()->setUsername(name);
        User::getInstance()->setPassword(password);
        Request::setRandomSource([random] { return random; });
        m_transport = FakeTransport::install();
    }
    ~SignedInUser() {
        FakeTransport::uninstall();
        Request::setRandomSource({});
        RequestManager::reset();
        User::resetInstance();
    }
    SignedInUser(const SignedInUser&) = delete;
    SignedInUser& operator=(const SignedInUser&) = delete;

    FakeTransport& transport() const { return *m_transport; }
    const Request& last() const { return *m_transport->last().request; }

private:
    std::shared_ptr<FakeTransport> m_transport;
};
