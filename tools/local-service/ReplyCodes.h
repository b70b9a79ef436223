#pragma once

// The reply codes the service answers with.
namespace ReplyCodes {
constexpr int Ok = 20;
constexpr int ConnectionTestOk = 21;
constexpr int WrongInput = 31;
constexpr int WrongUserOrPassword = 35;
constexpr int UsernameNotAvailable = 55;
constexpr int UsernameNotValid = 56;
constexpr int EmailNotValid = 59;
constexpr int NumberNotValid = 60;
constexpr int NumberAlreadyAssociated = 61;
constexpr int NumberNotActivated = 63;
constexpr int EmailAlreadyRegistered = 64;
constexpr int UsernameTooShort = 65;
constexpr int UsernameNotRegistered = 69;
constexpr int ActivationCodeLimitReached = 170;
constexpr int ActivationCodeWrong = 171;
constexpr int NoActivationCode = 172;
}  // namespace ReplyCodes
