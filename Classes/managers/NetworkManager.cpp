/*
 * Sends a connection test and reports its outcome to one delegate. The manager itself answers the
 * request: code 21 is a success, any other code or a failed connection an error, and without a
 * delegate the outcome is dropped.
 */
#include "managers/NetworkManager.h"

#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "service/Response.h"

std::shared_ptr<Request> NetworkManager::startNetworkTestWithView(NetTestDelegate* delegate) {
    // Set before sending, so that the reply finds it; a second test replaces the delegate of the
    // first.
    m_netTestController = delegate;
    auto request = std::make_shared<Request>();
    request->setAction(RequestAction::ConnectionTest);
    request->setResponseDelegate(static_cast<ResponseDelegate*>(this));
    RequestManager::sendRequest(request);
    return request;
}

void NetworkManager::requestSuccess(const Response& response) {
    if (NetTestDelegate* delegate = m_netTestController.get()) {
        if (response.intCode() == 21) {
            delegate->testSuccess();
        } else {
            delegate->testError();
        }
    }
}

void NetworkManager::requestError() {
    if (NetTestDelegate* delegate = m_netTestController.get()) {
        delegate->testError();
    }
}
