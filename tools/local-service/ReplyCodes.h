#pragma once

// The reply codes the service answers with.
namespace ReplyCodes {
constexpr int Ok = 20;
constexpr int ConnectionTestOk = 21;
constexpr int MessageSent = 22;
constexpr int Captcha = 25;
constexpr int WrongInput = 31;
constexpr int RecipientNotValid = 32;
constexpr int TextTooLong = 34;
constexpr int WrongUserOrPassword = 35;
constexpr int CaptchaWrongCode = 48;
constexpr int CaptchaGenericError = 52;
constexpr int GenericError = 70;
constexpr int NoMessageLeft = 91;
constexpr int CreditNotEnoughMoney = 110;
constexpr int CreditNotValidPhone = 111;
constexpr int CreditNotValidUsername = 112;
constexpr int CreditToYourself = 114;
constexpr int InviteUserAlreadyMember = 141;
}  // namespace ReplyCodes
