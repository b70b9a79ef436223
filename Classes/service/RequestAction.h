#pragma once

// The value of a request's fixed field "a": which kind of request it is.
namespace RequestAction {
inline constexpr char ConnectionTest[] = "a";
inline constexpr char DeviceToken[] = "aa";
inline constexpr char Login[] = "e";
inline constexpr char SendMessage[] = "g";
inline constexpr char CaptchaAnswer[] = "h";
inline constexpr char NewCaptcha[] = "i";
inline constexpr char Credit[] = "j";
inline constexpr char CreditTransfer[] = "k";
inline constexpr char InboxDownload[] = "l";
inline constexpr char AntiSpam[] = "m";  // also the sender authorisation
inline constexpr char AddressBookAnalysis[] = "n";
inline constexpr char ServiceList[] = "o";
inline constexpr char Invitation[] = "r";
inline constexpr char SocialPost[] = "s";
inline constexpr char NotificationStatus[] = "t";
inline constexpr char NotificationSettings[] = "u";
inline constexpr char Registration[] = "w";
inline constexpr char ActivationCodeRequest[] = "y";
inline constexpr char ActivationCode[] = "z";
}  // namespace RequestAction
