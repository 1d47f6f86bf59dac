#include "screens/transfers/transfer_requests_panel.h"

#include "screens/lobby/lobby_screen.h"
#include "session/api_client.h"
#include "session/text_format.h"

namespace baize {
namespace {

std::string ResultText(std::string_view action, double amount) {
  const std::string result = action == kAcceptAction ? "Accepted" : action == kDeclineAction ? "Declined" : "Cancelled";
  return result + ": " + TextFormat::FormatMoney(amount);
}

}  // namespace

void TransferRequestsPanel::Start() {
  FirstListActionAButton->Clicked.Subscribe(*this, &TransferRequestsPanel::OnFirstListActionA);
  FirstListActionBButton->Clicked.Subscribe(*this, &TransferRequestsPanel::OnFirstListActionB);
  SecondListActionButton->Clicked.Subscribe(*this, &TransferRequestsPanel::OnSecondListAction);
  ReloadButton->Clicked.Subscribe(*this, &TransferRequestsPanel::OnReloadClicked);
  FirstSelectAll->Changed.Subscribe(*this, &TransferRequestsPanel::OnFirstSelectAll);
  SecondSelectAll->Changed.Subscribe(*this, &TransferRequestsPanel::OnSecondSelectAll);
  Refresh();
}

void TransferRequestsPanel::Refresh() {
  if (!Busy) StartRoutine(LoadRoutine());
}

void TransferRequestsPanel::RunAction(std::string_view action, const Rows& rows) {
  if (Busy) return;
  std::vector<std::string> ids;
  for (const auto& row : rows) {
    if (row->IsSelected()) ids.push_back(row->Id());
  }
  if (ids.empty()) return Lobby->SetStatus(kNothingSelectedMessage);
  StartRoutine(ActionRoutine(std::string(action), std::move(ids)));
}

void TransferRequestsPanel::Rebuild(Rows& rows, Node& container, const Node& row_template,
                                    const std::vector<TransferRecord>& records) {
  for (const auto& row : std::exchange(rows, {})) {
    if (row) row->GetNode().Destroy();
  }
  for (const TransferRecord& record : records) {
    rows.emplace_back(row_template.CloneInto(container).Get<TransferRequestRow>())->SetData(record);
  }
}

void TransferRequestsPanel::OnReloadClicked() {
  // An earlier failure must not seem to be the outcome of this attempt.
  if (!Busy) Lobby->SetStatus("");
  Refresh();
}

void TransferRequestsPanel::OnFirstListActionA() { RunAction(kAcceptAction, FirstRows); }

void TransferRequestsPanel::OnFirstListActionB() { RunAction(kDeclineAction, FirstRows); }

void TransferRequestsPanel::OnSecondListAction() { RunAction(kCancelAction, SecondRows); }

void TransferRequestsPanel::OnFirstSelectAll(bool selected) {
  for (const auto& row : FirstRows) row->SetSelected(selected);
}

void TransferRequestsPanel::OnSecondSelectAll(bool selected) {
  for (const auto& row : SecondRows) row->SetSelected(selected);
}

Routine TransferRequestsPanel::LoadRoutine() {
  Busy = true;
  const int transfers_answered = Lobby->TransfersAnswered();
  const auto request = ApiClient::Get<TransferListsResponse>(kTransfersPath);
  co_await request;
  Busy = false;

  if (request.Error()) {
    Lobby->HandleApiError(request);
  } else if (request.Result()) {
    Lobby->TakeLoadedBalance(request.Result()->Balance, transfers_answered);
    ShowLists(*request.Result());
  }
}

void TransferRequestsPanel::ShowLists(const TransferListsResponse& lists) {
  Rebuild(FirstRows, *FirstContainer, *FirstRowPrefab, lists.FirstList);
  Rebuild(SecondRows, *SecondContainer, *SecondRowPrefab, lists.SecondList);
  FirstSelectAll->SetOnQuietly(false);
  SecondSelectAll->SetOnQuietly(false);
  FirstEmptyNote->SetActive(FirstRows.empty());
  SecondEmptyNote->SetActive(SecondRows.empty());
}

Routine TransferRequestsPanel::ActionRoutine(std::string action, std::vector<std::string> ids) {
  Busy = true;
  const TransferActionRequest body{std::move(ids)};
  const auto request = ApiClient::Post<TransferActionResponse>(TransferActionPath(action), body);
  co_await request;
  Busy = false;

  if (request.Error()) co_return Lobby->HandleApiError(request);
  if (const auto& reply = request.Result()) {
    Lobby->TakeTransferBalance(reply->Balance);
    Lobby->SetStatus(ResultText(action, reply->Amount));
  } else {
    Lobby->SetStatus(kUnconfirmedMessage, kRedText);
  }
  Refresh();
}

}  // namespace baize
