#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

#include "service/Transport.h"

class Request;

// A transport that posts nothing: it keeps what was posted, and the test answers or fails each
// request as the network would. Install it with install() for the life of a test.
class FakeTransport : public Transport {
public:
    struct Post {
        QUrl url;
        QByteArray body;
        std::shared_ptr<Request> request;
    };

    // Makes a fake and sets it as the transport of RequestManager; uninstall() restores the
    // network.
    static std::shared_ptr<FakeTransport> install();
    static void uninstall();

    void post(const QUrl& url, const QByteArray& body, std::shared_ptr<Request> request) override;

    const QList<Post>& posts() const { return m_posts; }
    const Post& last() const { return m_posts.last(); }
    // The body of the post at index as text.
    QString body(int index = -1) const;

    // Delivers a complete reply body to the post at index (-1: the last), then lets it go.
    void answer(const QByteArray& reply, int index = -1);
    // Reports a failed connection to the post at index, then lets it go.
    void fail(int index = -1);

private:
    Post& at(int index);

    QList<Post> m_posts;
};
