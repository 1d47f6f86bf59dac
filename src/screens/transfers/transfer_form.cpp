#include "screens/transfers/transfer_form.h"

#include "engine/core/strings.h"
#include "screens/lobby/lobby_screen.h"
#include "screens/transfers/transfer_requests_panel.h"
#include "screens/transfers/typed_amount.h"
#include "session/api_client.h"
#include "session/text_format.h"

namespace baize {
namespace {

constexpr char kRecipientSeparator = ' ';
constexpr char kSuccessLead[] = "Sent ";
constexpr char kSuccessSeparator[] = ". ";

void ResetField(InputField& field, ContentType type) {
  field.SetContent("");
  field.SetContentType(type);
  field.HideKeyboardInputLine = true;
  field.SelectAllOnFocus = false;
}

// Only a plain number is a local one that needs the prefix.
std::string ToPhone(std::string typed) {
  std::erase(typed, kRecipientSeparator);
  const std::string recipient(Trim(typed));
  return IsDigits(recipient) ? std::string(kPhonePrefix) + recipient : recipient;
}

}  // namespace

void TransferForm::Prepare() {
  if (RecipientField) {
    ResetField(*RecipientField, ContentType::IntegerNumber);
    RecipientField->SetCharacterLimit(kPhoneDigits);
    RecipientField->Keyboard = KeyboardType::NumberPad;
  }
  if (PinField) ResetField(*PinField, ContentType::Pin);
  if (AmountField) {
    ResetField(*AmountField, ContentType::DecimalNumber);
    AmountField->Keyboard = KeyboardType::DecimalPad;
  }
  WireSubmitChain();
  SetStatus("");
  StartRoutine(FocusRoutine(RecipientField));
}

void TransferForm::Submit() {
  if (!Busy) StartRoutine(SubmitRoutine());
}

void TransferForm::SetStatus(std::string_view text, Color color) {
  if (!StatusText) return;
  StatusText->Content = text;
  StatusText->Tint = color;
}

void TransferForm::Focus(const Ref<InputField>& field) {
  if (field && field->GetNode().IsActiveInHierarchy()) field->Activate();
}

// Return moves on to the next field, but never sends: money leaves only by the button.
void TransferForm::WireSubmitChain() {
  if (std::exchange(SubmitChainWired, true)) return;
  if (RecipientField) RecipientField->Submitted.Subscribe(*this, [this](const std::string&) { FocusPin(); });
  if (PinField) PinField->Submitted.Subscribe(*this, [this](const std::string&) { FocusAmount(); });
}

void TransferForm::FocusPin() { Focus(PinField); }

void TransferForm::FocusAmount() { Focus(AmountField); }

Routine TransferForm::FocusRoutine(Ref<InputField> field) {
  co_await NextFrame();
  Focus(field);
}

std::optional<TransferRequest> TransferForm::ReadRequest() const {
  const TransferRequest transfer{.Phone = ToPhone(RecipientField->Content()),
                                 .Amount = ParseAmount(AmountField->Content()).value_or(0),
                                 .Pin = std::string(Trim(PinField->Content()))};
  if (transfer.Phone.empty() || transfer.Pin.empty() || transfer.Amount <= 0) return std::nullopt;
  return transfer;
}

Routine TransferForm::SubmitRoutine() {
  const std::optional<TransferRequest> transfer = ReadRequest();
  if (!transfer) co_return SetStatus(kInvalidInputMessage, kRedText);

  Busy = true;
  SetStatus(kSendingMessage);
  const auto request = ApiClient::Post<TransferResponse>(kTransfersPath, *transfer);
  co_await request;
  Busy = false;

  if (request.Result()) {
    ShowSuccess(*request.Result());
  } else {
    ShowOutcome(FailureMessage(request, kTransferFailedMessage), kRedText);
  }
  if (FailedUnauthorized(request)) Lobby->HandleApiError(request);
  // After any other failure, such as a lost reply, the money may have left, and only the lists can tell.
  if (WasRefused(request)) co_return;

  // A load that is under way may bring the lists and the balance from before the transfer, so another must follow it.
  co_await Until([this] { return !Lobby->RecordsPanel->Busy; });
  Lobby->RecordsPanel->Refresh();
}

// A player who closed the form meanwhile still has to learn what became of the money.
void TransferForm::ShowOutcome(std::string_view text, Color color) {
  SetStatus(text, color);
  if (!IsActiveAndEnabled()) Lobby->SetStatus(text, color);
}

void TransferForm::ShowSuccess(const TransferResponse& reply) {
  Lobby->TakeTransferBalance(reply.Balance);
  const std::string amount = TextFormat::FormatMoney(reply.Amount);
  ShowOutcome(kSuccessLead + amount + kSuccessSeparator + reply.Detail, kIvory);
  AmountField->SetContent("");
  PinField->SetContent("");
}

}  // namespace baize
