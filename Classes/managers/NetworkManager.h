#pragma once

#include <QObject>

#include <memory>

#include "managers/NetTestDelegate.h"
#include "platform/DelegateRef.h"
#include "service/ResponseDelegate.h"

class Request;

// The connection test (a): the caller makes the manager, which answers its own request while
// it lives.
class NetworkManager : public QObject, public ResponseDelegate {
    Q_OBJECT
public:
    explicit NetworkManager(QObject* parent = nullptr) : QObject(parent) {}

    std::shared_ptr<Request> startNetworkTestWithView(NetTestDelegate* delegate);

    void requestSuccess(const Response& response) override;
    void requestError() override;

    NetTestDelegate* netTestController() const { return m_netTestController.get(); }
    void setNetTestController(NetTestDelegate* delegate) { m_netTestController = delegate; }

private:
    DelegateRef<NetTestDelegate> m_netTestController;
};
