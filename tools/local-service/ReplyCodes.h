/*
 * Names the numbers that ServiceReply::text writes after "r=", so a handler returning MessageSent
 * makes the client read r=22. Changing a value here changes what goes over the wire.
 */
#pragma once

// The reply codes the service answers with.
namespace ReplyCodes {
constexpr int Ok = 20;
constexpr int ConnectionTestOk = 21;
constexpr int MessageSent = 22;
constexpr int Captcha = 25;
// ServiceServer also gives this before any handler runs, for an unreadable body or a field that is
// not UTF-8, and for an action without a handler.
constexpr int WrongInput = 31;
constexpr int RecipientNotValid = 32;
constexpr int TextTooLong = 34;
constexpr int WrongUserOrPassword = 35;
constexpr int CaptchaWrongCode = 48;
constexpr int CaptchaGenericError = 52;
constexpr int UsernameNotAvailable = 55;
constexpr int UsernameNotValid = 56;
constexpr int EmailNotValid = 59;
constexpr int NumberNotValid = 60;
constexpr int NumberAlreadyAssociated = 61;
constexpr int NumberNotActivated = 63;
constexpr int EmailAlreadyRegistered = 64;
constexpr int UsernameTooShort = 65;
constexpr int UsernameNotRegistered = 69;
constexpr int GenericError = 70;
// Sending answers this when neither the credit nor a free message covers the cost.
constexpr int NoMessageLeft = 91;
constexpr int CreditNotEnoughMoney = 110;
constexpr int CreditNotValidPhone = 111;
constexpr int CreditNotValidUsername = 112;
constexpr int CreditToYourself = 114;
constexpr int InviteLimitReached = 140;
constexpr int InviteUserAlreadyMember = 141;
constexpr int ActivationCodeLimitReached = 170;
constexpr int ActivationCodeWrong = 171;
constexpr int NoActivationCode = 172;
}  // namespace ReplyCodes
