#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

#include "managers/SocialPostDelegate.h"
#include "platform/DelegateRef.h"
#include "service/ResponseDelegate.h"

class Request;

// A status text, with an optional picture, posted to the user's active social networks (s).
class SocialMessageManager : public ResponseDelegate {
public:
    // The avoid list holds network ids as decimal texts. Without an active network the
    // delegate hears userMustConfigureServices at once and nothing is sent (nullptr).
    static std::shared_ptr<Request> sendSocialMessage(const QString& text, const QImage& picture,
                                                      const QStringList& avoidList,
                                                      SocialPostDelegate* delegate);

    void requestSuccess(const Response& response) override;
    void requestError() override;
    void requestWithheld() override;

    SocialPostDelegate* responseDelegate() const { return m_responseDelegate.get(); }
    void setResponseDelegate(SocialPostDelegate* delegate) { m_responseDelegate = delegate; }

private:
    DelegateRef<SocialPostDelegate> m_responseDelegate;
};
