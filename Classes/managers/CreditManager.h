#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "managers/CreditDelegate.h"
#include "model/ContactLike.h"
#include "platform/DelegateRef.h"
#include "service/ResponseDelegate.h"

class Request;

// The user's credit (j) and credit transfers to another user (k). An instance answers one
// request for its caller's delegate.
class CreditManager : public ResponseDelegate {
public:
    static std::shared_ptr<Request> getCreditWithDelegate(CreditDelegate* delegate);
    // The amount as typed with a "." before the decimals; it travels in hundredths. An amount
    // that amountInHundredths refuses sends nothing and gives nullptr.
    static std::shared_ptr<Request> moveCreditForUser(const ContactLike& contact,
                                                      const QString& value,
                                                      CreditDelegate* delegate);
    // "10" and "10.00" are 1000, "10.5" 1050, "0.50" 50; nothing for an amount with more than
    // two decimals, a sign, or anything but digits and one ".".
    static std::optional<qint64> amountInHundredths(const QString& value);

    // Counts what may have changed the credit the service holds since a screen read it: each
    // transfer made and each message sent adds one. A screen that showed the credit asks
    // again once the count has moved.
    static quint64 creditChanges();
    static void noteCreditChanged();

    void requestSuccess(const Response& response) override;
    void requestError() override;
    void requestWithheld() override;

    CreditDelegate* responseDelegate() const { return m_responseDelegate.get(); }
    void setResponseDelegate(CreditDelegate* delegate) { m_responseDelegate = delegate; }
    char requestCode() const { return m_requestCode; }
    void setRequestCode(char code) { m_requestCode = code; }

private:
    DelegateRef<CreditDelegate> m_responseDelegate;
    char m_requestCode = 0;
};
