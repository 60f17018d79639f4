#pragma once
// Who signs in to the data service: the provider as the sign-in dialog's list
// names it, the user ID and the password (CP932 bytes, as typed).
#include <string>
#include <string_view>

namespace orvane {

inline constexpr std::string_view kBiglobe = "BIGLOBE";
inline constexpr std::string_view kNifty = "@nifty";

struct Account {
  std::string Provider;  // kBiglobe or kNifty
  std::string UserId;
  std::string Password;
};

}  // namespace orvane
