/*
 * Declares the functions that answer the protocol's actions, all with one signature, so that one
 * type of function pointer fits them all. What one request leaves for a later one goes through the
 * database: activation confirms the code that activationCodeRequest texted, and captchaAnswer and
 * newCaptcha find a held send by its session.
 */
#pragma once

#include "ServiceReply.h"
#include "ServiceRequest.h"

class ServiceDatabase;

// The handlers of the actions, one file each; ActionHandlers.cpp maps the letters to them.
namespace Handlers {
ServiceReply connectionTest(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply login(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply deviceToken(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply sendMessage(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply captchaAnswer(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply newCaptcha(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply credit(const ServiceRequest& request, ServiceDatabase& database);
// Both balances change in one transaction, and a failed step rolls back: 250 hundredths sent from
// 1000 leave 750, the credit the reply then carries.
ServiceReply creditTransfer(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply antiSpam(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply serviceList(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply invitation(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply socialPost(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply notificationStatus(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply notificationSettings(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply registration(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply activationCodeRequest(const ServiceRequest& request, ServiceDatabase& database);
// A wrong code still commits its transaction, because the failed try has to be counted.
ServiceReply activation(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply inboxDownload(const ServiceRequest& request, ServiceDatabase& database);
ServiceReply addressBookAnalysis(const ServiceRequest& request, ServiceDatabase& database);
}  // namespace Handlers
