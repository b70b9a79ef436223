/*
 * Records posts in order and plays the network's part by calling the request's own callbacks when
 * the test asks.
 */
#include "support/FakeTransport.h"

#include "service/Request.h"
#include "service/RequestManager.h"

std::shared_ptr<FakeTransport> FakeTransport::install() {
    auto fake = std::make_shared<FakeTransport>();
    RequestManager::setTransport(fake);
    return fake;
}

void FakeTransport::uninstall() {
    RequestManager::setTransport({});
}

void FakeTransport::post(const QUrl& url, const QByteArray& body,
                         std::shared_ptr<Request> request) {
    m_posts.append({url, body, std::move(request)});
}

QString FakeTransport::body(int index) const {
    // Negative indexes count from the end: with three posts, -1 gives 3 - 1 = 2, the last.
    const int position = index < 0 ? int(m_posts.size()) + index : index;
    return QString::fromUtf8(m_posts.at(position).body);
}

FakeTransport::Post& FakeTransport::at(int index) {
    return m_posts[index < 0 ? int(m_posts.size()) + index : index];
}

void FakeTransport::answer(const QByteArray& reply, int index) {
    // Moving the pointer out makes a second answer to the same post do nothing, while its URL and
    // body stay readable. The local copy keeps the request alive even if a callback posts again
    // and the list grows.
    const std::shared_ptr<Request> request = std::move(at(index).request);
    if (!request) {
        return;
    }
    request->didReceiveResponse();
    request->didReceiveData(reply);
    request->connectionDidFinishLoading();
}

void FakeTransport::fail(int index) {
    const std::shared_ptr<Request> request = std::move(at(index).request);
    if (!request) {
        return;
    }
    request->didFailWithError("failed by the test");
}
