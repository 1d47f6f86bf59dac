// The names and texts by which the login scene's parts are known from outside it.
#pragma once

#include <string_view>

namespace baize {

// Each of these two frames holds an InputField.
inline constexpr std::string_view kPhoneFieldName = "PhoneField";
inline constexpr std::string_view kPasswordFieldName = "PasswordField";
// Its own image shows the idle or the busy sprite.
inline constexpr std::string_view kLoginButtonName = "LoginButton";
inline constexpr std::string_view kExitButtonName = "ExitButton";
inline constexpr std::string_view kLoginMessageName = "LoginMessage";
// The gate's host, which a player never gets to see.
inline constexpr std::string_view kGateHostName = "LocationPanel";

inline constexpr std::string_view kSimulateLocationSwitch = "--simulate-location";

inline constexpr std::string_view kGateOverlayName = "LocationGateOverlay";
inline constexpr std::string_view kGatePanelName = "GatePanel";
inline constexpr std::string_view kGateMessageName = "GateMessage";
// Also the button's caption.
inline constexpr std::string_view kGateButtonName = "Retry";

struct GateStep {
  std::string_view Tag;
  std::string_view Message;
  float DimAlpha = 0;
};

inline constexpr GateStep kGateSteps[] = {
    {"location-off", "Location is switched off.\nTurn it on to continue.", 0.97f},
    {"location-denied", "Baize may not use your location.\nAllow it to continue.", 0.7f},
};

}  // namespace baize
