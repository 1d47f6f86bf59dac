#include "screens/transfers/transfers_dialog.h"

#include "engine/ui/row_layout.h"
#include "engine/ui/scroll_view.h"
#include "look/art/surfaces.h"
#include "look/widgets/basics.h"
#include "look/widgets/text_button.h"
#include "look/widgets/toggles.h"
#include "screens/lobby/lobby_names.h"
#include "screens/transfers/transfer_requests_panel.h"

namespace baize {
namespace {

constexpr Rect kDialogPlace{290, 130, 1760, 860};
constexpr Vec2 kRowSize{780, 84};
constexpr float kRowGap = 10;
constexpr Rect kListPlace{0, 66, kRowSize.X, 460};
constexpr Rect kIncomingPlace{kDialogPadding, 170, kRowSize.X, 630};
constexpr Rect kOutgoingPlace{916, 170, kRowSize.X, 630};
constexpr ShapeStyle kRowGround{Color::FromHex(0x14231E), kWhite.WithAlpha(0.08f)};
constexpr ShapeStyle kSelectedRowGround{Color::FromHex(0x21332B), kBrass.WithAlpha(0.8f)};

struct Column {
  Node& Root;
  Node& Rows;
  Toggle& SelectAll;
  Node& EmptyNote;
};

void DressRow(Node& node, const ShapeStyle& ground, SwitchPosition box) {
  node.Add<Image>(BoxSprite(kRowSize, kControlRadius, ground));
  AddImageAt(node, "Box", {42, kRowSize.Y / 2}, CheckBoxSprite(box));
}

Node& AddRowTemplate(Node& dialog) {
  Node& node = AddTemplateShelf(dialog).AddChild("Row", {0, 0, kRowSize.X, kRowSize.Y});
  DressRow(node, kRowGround, SwitchPosition::Off);
  DressRow(node.AddChild(std::string(TransferRequestRow::kCheckMarkName)), kSelectedRowGround, SwitchPosition::On);

  TransferRequestRow& row = node.Add<TransferRequestRow>();
  row.CaptionText = AddLabel(node, "Caption", {84, 12, 420, 34}, "", SansFont(24, kSemiBold), kIvory, Align::Left);
  row.DetailText = AddLabel(node, "Detail", {84, 46, 420, 28}, "", SansFont(18, kRegular), kMutedText, Align::Left);
  row.AmountText = AddLabel(node, "Amount", {520, 0, 232, kRowSize.Y}, "", kAmountFont, kBrassLight, Align::Right);
  return node;
}

// The scroll bar lies in the margin beside the rows.
Node& AddScrollingList(Node& column) {
  constexpr float kBarRoom = ScrollView::kBarWidth + 4;
  ScrollView& view =
      ScrollView::Create(column, "List", {kListPlace.X, kListPlace.Y, kListPlace.Width + kBarRoom, kListPlace.Height});
  view.Thumb->Tint = kBrassLine;
  view.Content->SizeDelta.X = -kBarRoom;
  view.Content->AnchoredPosition.X = -kBarRoom / 2;
  view.Content->Add<RowLayout>(Flow::Downwards, kRowGap, Packing::FitNode);
  return *view.Content;
}

Column AddColumn(Node& dialog, const std::string& title, const Rect& place, std::string empty_text) {
  constexpr Rect kSwitchPlace{kRowSize.X - kSwitchSize.X, 4, kSwitchSize.X, kSwitchSize.Y};
  Node& root = dialog.AddChild(title, place);
  AddLabel(root, "Title", {0, 0, 400, 44}, title, SerifFont(42), kBrassLight, Align::Left);
  AddLabel(root, "SelectAllLabel", {kSwitchPlace.X - 214, 0, 200, 44}, "Select all", kMessageFont, kIvory,
           Align::Right);
  Node& empty_note = AddLabel(root, "EmptyNote", kListPlace, std::move(empty_text), kNoteFont, kMutedText).GetNode();
  empty_note.SetActive(false);
  return {root, AddScrollingList(root), AddSwitch(root, "SelectAll", kSwitchPlace), empty_note};
}

Button& AddAction(const Column& column, int from_the_right, const std::string& label, ButtonStyle style) {
  constexpr float kWidth = 200;
  const float left = kRowSize.X - kWidth - from_the_right * (kWidth + kButtonGap);
  return AddButton(column.Root, label + "Button", {left, 566, kWidth, kButtonHeight}, {.Label = label, .Style = style});
}

void AddLists(Node& dialog, TransferRequestsPanel& panel) {
  panel.FirstRowPrefab = panel.SecondRowPrefab = AddRowTemplate(dialog);

  const Column incoming = AddColumn(dialog, "Incoming", kIncomingPlace, "No money is waiting for you.");
  panel.FirstContainer = incoming.Rows;
  panel.FirstSelectAll = incoming.SelectAll;
  panel.FirstEmptyNote = incoming.EmptyNote;
  panel.FirstListActionAButton = AddAction(incoming, 0, "Accept", ButtonStyle::Primary);
  panel.FirstListActionBButton = AddAction(incoming, 1, "Decline", ButtonStyle::Destructive);

  AddDivider(dialog, {kDialogPlace.Width / 2, 176, kLineWidth, 630});

  const Column outgoing = AddColumn(dialog, "Outgoing", kOutgoingPlace, "Nothing you sent is still waiting.");
  panel.SecondContainer = outgoing.Rows;
  panel.SecondSelectAll = outgoing.SelectAll;
  panel.SecondEmptyNote = outgoing.EmptyNote;
  panel.SecondListActionButton = AddAction(outgoing, 0, "Cancel", ButtonStyle::Destructive);
}

}  // namespace

void AddTransfersDialog(Node& canvas, LobbyScreen& lobby) {
  lobby.SecondPanel = AddScrim(canvas, std::string(kSecondPanelName));
  lobby.SecondPanel->SetActive(false);
  Node& dialog = AddDialog(*lobby.SecondPanel, "Dialog", kDialogPlace);

  // The lists load while the dialog is hidden too, so their component lives outside it.
  TransferRequestsPanel& panel = canvas.Add<TransferRequestsPanel>();
  panel.Lobby = lobby;
  lobby.RecordsPanel = panel;

  AddLabel(dialog, "Title", {kDialogPadding, 44, 600, 72}, "Transfers", SerifFont(58), kIvory, Align::Left);
  panel.ReloadButton = AddButton(dialog, "ReloadButton", {1332, 46, 188, kButtonHeight}, {"Reload", "refresh"});
  lobby.CloseSecondPanelButton =
      AddButton(dialog, "CloseTransfersButton", {1536, 46, 160, kButtonHeight}, {"Close", "close"});
  AddDivider(dialog, {kDialogPadding, 140, kDialogPlace.Width - 2 * kDialogPadding, kLineWidth});
  AddLists(dialog, panel);
}

}  // namespace baize
