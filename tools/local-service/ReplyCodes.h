#pragma once

// The reply codes the service answers with.
namespace ReplyCodes {
constexpr int Ok = 20;
constexpr int ConnectionTestOk = 21;
constexpr int WrongInput = 31;
constexpr int WrongUserOrPassword = 35;
}  // namespace ReplyCodes
