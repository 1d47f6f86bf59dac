// The two lists of waiting transfers: the first, incoming, to accept or decline, and the second, outgoing, to cancel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "screens/transfers/transfer_request_row.h"

namespace baize {

class LobbyScreen;

class TransferRequestsPanel final : public Component {
 public:
  using Rows = std::vector<Ref<TransferRequestRow>>;

  static constexpr std::string_view kNothingSelectedMessage = "Select at least one transfer first.";
  static constexpr std::string_view kUnconfirmedMessage = "The server did not confirm this. Check the lists.";

  Ref<LobbyScreen> Lobby;
  Ref<Node> FirstContainer;
  Ref<Node> FirstRowPrefab;
  Ref<Node> SecondContainer;
  Ref<Node> SecondRowPrefab;
  // Accept and Decline.
  Ref<Button> FirstListActionAButton;
  Ref<Button> FirstListActionBButton;
  Ref<Button> ReloadButton;
  // Cancel.
  Ref<Button> SecondListActionButton;
  Ref<Toggle> FirstSelectAll;
  Ref<Toggle> SecondSelectAll;
  // Each shows once the server has said that its list is empty.
  Ref<Node> FirstEmptyNote;
  Ref<Node> SecondEmptyNote;
  Rows FirstRows;
  Rows SecondRows;
  // A load or an action is under way; any other is ignored meanwhile.
  bool Busy = false;

  void Start() override;

  void Refresh();
  // Applies the action to those of the rows that are selected.
  void RunAction(std::string_view action, const Rows& rows);

 private:
  static void Rebuild(Rows& rows, Node& container, const Node& row_template,
                      const std::vector<TransferRecord>& records);

  void OnReloadClicked();
  void OnFirstListActionA();
  void OnFirstListActionB();
  void OnSecondListAction();
  void OnFirstSelectAll(bool selected);
  void OnSecondSelectAll(bool selected);

  Routine LoadRoutine();
  void ShowLists(const TransferListsResponse& lists);
  Routine ActionRoutine(std::string action, std::vector<std::string> ids);
};

}  // namespace baize
