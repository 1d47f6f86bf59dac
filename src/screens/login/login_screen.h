// Signs the player in with phone number and password, and carries the client's only exit button.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "session/scene_names.h"
#include "session/wire.h"

namespace baize {

// The scene must supply the two buttons. Everything else may be missing.
class LoginScreen final : public Component {
 public:
  // The screen's siblings whose names begin with the prefix, or equal one of the two names, are hidden at its start.
  static constexpr std::string_view kHiddenPrefix = "Draft";
  static constexpr std::string_view kHiddenNames[] = {"Guides", "Mockup"};
  // The child whose text lends its style to the phone's digits.
  static constexpr std::string_view kPhoneStyleName = "PhoneStyle";
  // A sibling of a replaced text that is hidden with it.
  static constexpr std::string_view kCompanionName = "Hint";

  std::string LobbySceneName{kLobbyScene};
  // The fields are built over these two texts, and look like them.
  Ref<Text> PhoneText;
  Ref<Text> PasswordText;
  Ref<Button> LoginButton;
  Ref<Button> ExitButton;
  Ref<Node> MessagePanel;
  Ref<Text> MessageText;
  Sprite BusySprite;
  Sprite IdleSprite;
  Ref<Image> LoginButtonImage;
  Ref<Node> ExitNormalObject;
  Ref<Node> ExitPressedObject;
  Ref<Node> GateHost;
  Ref<Component> HiddenOnStart;
  std::string PhonePrefix{kPhonePrefix};
  // Real time. A button that is busy for less seems not to have been pressed.
  float MinBusySeconds = 0.35f;
  std::string InitialMessage = "Enter your phone number and password.";

  Ref<InputField> PhoneField;
  Ref<InputField> PasswordField;
  // A login request is open.
  bool Busy = false;

  void Start() override;
  void OnLoginClicked();
  void OnExitClicked() { StartRoutine(QuitRoutine()); }

  // Null without a text.
  InputField* ReplaceInputField(Ref<Text> text, ContentType type, std::size_t limit);
  static void CopyTextStyle(const Text& source, Ref<Text> target);
  void SetLoginButtonBusy(bool busy);
  void ShowMessage(std::string_view message);

 private:
  void HideLeftovers();
  void BuildFields();
  void Refuse(std::string_view message);

  Routine LoginRoutine();
  static Routine CaretToEndRoutine(Ref<InputField> field);
  Routine QuitRoutine();
};

}  // namespace baize
