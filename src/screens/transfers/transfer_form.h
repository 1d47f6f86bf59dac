// The form that sends money to another player.
#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/input_field.h"
#include "look/palette.h"
#include "session/records.h"

namespace baize {

class LobbyScreen;

class TransferForm final : public Component {
 public:
  static constexpr std::string_view kInvalidInputMessage = "Enter a recipient, your PIN and an amount above zero.";
  static constexpr std::string_view kSendingMessage = "Sending…";
  // For a reply that is empty or cannot be read, after which the money may well have left.
  static constexpr std::string_view kTransferFailedMessage =
      "The transfer was not confirmed. Check your transfers before you send it again.";

  Ref<InputField> RecipientField;
  Ref<InputField> PinField;
  Ref<InputField> AmountField;
  Ref<Text> StatusText;
  Ref<LobbyScreen> Lobby;
  // A transfer is on its way.
  bool Busy = false;

  void OnEnable() override { Prepare(); }

  // Empties the form and puts the caret in its first field.
  void Prepare();
  void Submit();
  void SetStatus(std::string_view text, Color color = kIvory);

 private:
  static void Focus(const Ref<InputField>& field);

  void WireSubmitChain();
  void FocusPin();
  void FocusAmount();
  Routine FocusRoutine(Ref<InputField> field);

  // Nothing when the input is invalid.
  std::optional<TransferRequest> ReadRequest() const;
  Routine SubmitRoutine();
  void ShowOutcome(std::string_view text, Color color);
  void ShowSuccess(const TransferResponse& reply);

  bool SubmitChainWired = false;
};

}  // namespace baize
