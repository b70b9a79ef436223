#pragma once

// The integer in a reply's field "r". 0 stands for a failed connection or a reply without a
// code; 20 to 25 are successes, 30 to 172 failures. Below 0 are the client's own: no reply
// ever carries them.
using ResponseCode = int;

// The codes the program acts on besides showing their text.
namespace ResponseCodes {
// A request that never went out because a password it needs could not be read.
inline constexpr ResponseCode PasswordWithheld = -1;
inline constexpr ResponseCode NetworkError = 0;
inline constexpr ResponseCode OkGeneric = 20;
inline constexpr ResponseCode OkConnectionTest = 21;
inline constexpr ResponseCode OkMessageSent = 22;
inline constexpr ResponseCode OkMailSent = 23;
inline constexpr ResponseCode OkCaptcha = 25;
inline constexpr ResponseCode NumberAlreadyAssociated = 61;
inline constexpr ResponseCode IncompletePhoneNumberRequired = 63;
inline constexpr ResponseCode GenericError = 70;
inline constexpr ResponseCode InvalidCommand = 98;
inline constexpr ResponseCode MirvoInNumberNotPresent = 120;
inline constexpr ResponseCode InviteUserAlreadyHasMirvo = 141;
inline constexpr ResponseCode ActivationCodeWrong = 171;
}  // namespace ResponseCodes
