/*
 * Builds the credit and transfer requests and turns their replies into calls on the caller's
 * delegate. The static methods fill a request and hand it to send, which pairs it with a fresh
 * manager holding the delegate and the request code. The outcome comes back to that manager, where
 * the request code picks the callback. A count shared by the whole process goes up after a
 * successful transfer, so a screen can tell that the credit it shows is out of date.
 */
#include "managers/CreditManager.h"

#include <QRegularExpression>

#include "managers/AlertDelegate.h"
#include "managers/AlertManager.h"
#include "managers/UserRequest.h"
#include "model/PercentDecoding.h"
#include "platform/Log.h"
#include "service/Field.h"
#include "service/Request.h"
#include "service/RequestAction.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "service/ResponseCode.h"

namespace {
// A text's leading number, 0 when it has none.
double doubleValue(const QString& text) {
    // Anchored at the start only, so text after the number is ignored: "12.5 left" gives 12.5, and
    // "left 12.5" gives 0.
    static const QRegularExpression number(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

quint64& changes() {
    static quint64 count = 0;
    return count;
}

std::shared_ptr<Request> send(const std::shared_ptr<Request>& request, char code,
                              CreditDelegate* delegate) {
    // One manager per request, so the delegate and code of two requests under way at once cannot
    // mix. Both are set before sendRequest, since the reply is read by them.
    auto answer = std::make_shared<CreditManager>();
    answer->setResponseDelegate(delegate);
    answer->setRequestCode(code);
    request->setResponseDelegate(answer);
    RequestManager::sendRequest(request);
    return request;
}
}  // namespace

std::shared_ptr<Request> CreditManager::getCreditWithDelegate(CreditDelegate* delegate) {
    return send(UserRequest::create(RequestAction::Credit), 'j', delegate);
}

std::shared_ptr<Request> CreditManager::moveCreditForUser(const ContactLike& contact,
                                                          const QString& value,
                                                          CreditDelegate* delegate) {
    // Checked before a request is built, so a refused amount leaves nothing half made.
    const std::optional<qint64> amount = amountInHundredths(value);
    if (!amount) {
        Log::line(QString("Credit transfer refused: the amount is not a sum in hundredths"));
        return nullptr;
    }
    auto request = UserRequest::create(RequestAction::CreditTransfer);
    request->addField(Field("m", "1"));
    request->addField(Field("s", QString::number(*amount)));
    // The screen name wins when there is one; the phone number identifies only a contact without
    // it.
    if (!contact.screenName().isEmpty()) {
        request->addField(Field("u", contact.screenName()));
    } else {
        request->addField(Field("p", contact.formattedPhoneNumber()));
    }
    return send(request, 'k', delegate);
}

quint64 CreditManager::creditChanges() {
    return changes();
}

void CreditManager::noteCreditChanged() {
    ++changes();
}

std::optional<qint64> CreditManager::amountInHundredths(const QString& value) {
    // At most 12 digits before the point keep the result at or below 99999999999999, well within
    // qint64.
    static const QRegularExpression amount(R"(^(\d{0,12})(?:\.(\d{0,2}))?$)");
    const QRegularExpressionMatch match = amount.match(value);
    // Both parts may be empty on their own, so "5." is 500 and ".5" is 50, but "" and "." match
    // the pattern too and are refused here.
    if (!match.hasMatch() || (match.captured(1).isEmpty() && match.captured(2).isEmpty())) {
        return std::nullopt;
    }
    // Padding on the right makes a single decimal count as tenths: "7.5" gives "50", so 7 * 100 +
    // 50 = 750. No decimals give "00".
    const QString decimals = match.captured(2).leftJustified(2, '0');
    return match.captured(1).toLongLong() * 100 + decimals.toLongLong();
}

void CreditManager::requestSuccess(const Response& response) {
    // Counted before the delegate is looked at, because the credit has changed even if the screen
    // that asked is gone.
    if (m_requestCode == 'k' && response.intCode() == ResponseCodes::OkGeneric) {
        noteCreditChanged();
    }
    CreditDelegate* delegate = m_responseDelegate.get();
    if (!delegate) {
        return;
    }
    const double credit = doubleValue(response.fieldValueForKey("s"));
    if (m_requestCode == 'j') {
        const QString words =
            *percentDecoded(response.fieldValueForKey("t"), PercentDecoding::Lenient);
        // A refusal that brings no words of its own is told by its code's text, never by an
        // empty alert.
        delegate->creditValue(words.isEmpty() && response.intCode() != ResponseCodes::OkGeneric
                                  ? Response::alertStringFromResponseCode(response.intCode())
                                  : words);
    } else if (response.intCode() == 20) {
        delegate->creditMoveSuccessWithRemaining(credit);
    } else {
        // The credit goes along with a refusal too; it is 0 when the reply's "s" field has no
        // leading number.
        delegate->creditMoveError(response.intCode(), credit);
    }
}

void CreditManager::requestWithheld() {
    // Whoever asked knows whether the user did, and so whether to tell.
    if (CreditDelegate* delegate = m_responseDelegate.get()) {
        delegate->creditRequestWithheld();
    }
}

void CreditManager::requestError() {
    Log::line("Network error");
    CreditDelegate* delegate = m_responseDelegate.get();
    // The cast gives null when there is no delegate or it does not implement AlertDelegate; the
    // alert is asked for either way.
    AlertManager::showWarningAlertWithText(Response::alertStringFromResponseCode(0),
                                           dynamic_cast<AlertDelegate*>(delegate));
    if (delegate) {
        delegate->creditRequestFailed();
    }
}
