/*
 * Builds the lobby's node tree and hands its changing parts to one LobbyScreen component, which
 * runs them afterwards. The component is added to the canvas first, so that each building step can
 * store its buttons, images and texts in it. Name, balance and status start out empty and are
 * filled by LobbyScreen. The order of the steps also decides what lies on top, as later nodes
 * cover earlier ones.
 */
#include "screens/lobby/lobby_scene.h"

#include "look/art/assets.h"
#include "look/art/ornaments.h"
#include "look/widgets/basics.h"
#include "look/widgets/text_button.h"
#include "screens/lobby/game_tiles.h"
#include "screens/lobby/lobby_names.h"
#include "screens/lobby/lobby_screen.h"
#include "screens/lobby/press_looks.h"
#include "screens/transfers/send_dialog.h"
#include "screens/transfers/transfers_dialog.h"

namespace baize {
namespace {

constexpr float kTopBarHeight = 120;
constexpr float kStatusBarHeight = 80;
constexpr float kMiddle = kCanvasSize.X / 2;
// Both places are 68 high, which AddReadout uses up as 24 for the caption, a gap of 2 and 42 for
// the value.
constexpr Rect kPlayerPlace{266, 28, 270, 68};
constexpr Rect kBalancePlace{594, 28, 440, 68};

// A caption over a value, with a divider before them.
Text& AddReadout(Node& parent, std::string name, const Rect& place, std::string caption, const Font& font,
                 Color color) {
  // The divider stands 34 before the text: at 232 for the player and at 560 for the balance.
  AddDivider(parent, {place.X - 34, 30, kLineWidth, 60});
  // The caption's name is built from a copy here, before the next statement moves the name away.
  AddCaption(parent, name + "Caption", {place.X, place.Y, place.Width, 24}, std::move(caption));
  return AddLabel(parent, std::move(name), {place.X, place.Y + 26, place.Width, 42}, "", font, color, Align::Left);
}

// Fills the same position in all four arrays, since LobbyScreen::WireButtons reads them side by
// side. The picture node must not be the one that already shows the button's own face, because it
// gets an image of its own.
void SetImageButton(LobbyScreen& lobby, std::size_t position, Button& button, Node& picture, const PressLooks& looks) {
  lobby.ImageButtons[position] = button;
  lobby.ButtonImages[position] = picture.Add<Image>(looks.Released);
  lobby.PressedSprites[position] = looks.Pressed;
  lobby.ReleasedSprites[position] = looks.Released;
}

void AddMedallions(Node& bar, LobbyScreen& lobby) {
  constexpr std::string_view kEmblems[] = {"suits/spades", "ornaments/sparkle", "ornaments/crown"};
  constexpr float kPitch = 76;
  // The centres fall at 76 left of the middle, on it and 76 right of it. The index is also the
  // position among the image buttons: 0 to 2 lie just below kSignOutButton, so a fourth emblem
  // would take its place.
  for (std::size_t i = 0; i < std::size(kEmblems); ++i) {
    const PressLooks looks = Medallion(AssetSprite(kEmblems[i]));
    const Vec2 center{kMiddle - kPitch + kPitch * i, kTopBarHeight / 2};
    Node& node = bar.AddChild("Medallion" + std::to_string(i + 1), Rect::Around(center, looks.Released.Size()));
    SetImageButton(lobby, i, node.Add<Button>(), node, looks);
  }
}

void AddMenu(Node& bar, LobbyScreen& lobby) {
  const auto add = [&](std::string name, float left, float width, ButtonFace face) -> Button& {
    return AddButton(bar, std::move(name), {left, 28, width, kButtonHeight}, std::move(face));
  };
  // A text button keeps its face and shows the press on a child of the same size laid over it,
  // whose sprite is swapped.
  const auto show_presses = [&](std::size_t position, Button& button) {
    Node& node = button.GetNode();
    SetImageButton(lobby, position, button, node.AddChild("Sheen"), ButtonSheen(node.Size()));
  };
  // Each left edge is the previous right edge plus 16: 1420 + 240 + 16 = 1676, then 1900 and 2108,
  // and the row ends at 2300. A change of width moves all that follow.
  show_presses(LobbyScreen::kSendMoneyButton,
               add("SendMoneyButton", 1420, 240, {"Send money", "send", ButtonStyle::Primary}));
  // This button is not among the image buttons, so it has no sheen. Its click has two subscribers:
  // the refresh below, and LobbyScreen::OpenSecondPanel, added in WireButtons.
  lobby.OpenSecondPanelButton = add("TransfersButton", 1676, 208, {"Transfers", "transfers"});
  // Money may have come in since the lobby opened.
  lobby.OpenSecondPanelButton->Clicked.Subscribe(lobby, &LobbyScreen::RefreshTransfers);
  show_presses(LobbyScreen::kRefreshButton, add("RefreshButton", 1900, 192, {"Refresh", "refresh"}));
  show_presses(LobbyScreen::kSignOutButton, add("SignOutButton", 2108, 192, {"Sign out", "sign-out"}));
}

Text& AddHint(Node& canvas) {
  constexpr float kHintY = 194;
  // The rule is a node apart from the label. LobbyScreen fades the returned label alone, so the
  // rule stays still.
  AddImageAt(canvas, "HintRule", {kMiddle, kHintY}, FlourishSprite(940, 396));
  return AddLabel(canvas, "Hint", Rect::Around({kMiddle, kHintY - 2}, {360, 70}), "Choose a table", SerifFont(56),
                  kBrassLight);
}

}  // namespace

void BuildLobbyScene() {
  Node& canvas = CreateFeltCanvas();
  // Everything below needs this reference, so the component comes before the parts it controls.
  LobbyScreen& lobby = canvas.Add<LobbyScreen>();

  Node& bar = AddTopBar(canvas, "TopBar", kTopBarHeight);
  AddImageAt(bar, "Wordmark", {114, kTopBarHeight / 2}, WordmarkSprite(72));
  lobby.NameText = AddReadout(bar, "NameText", kPlayerPlace, "PLAYER", SansFont(30, kSemiBold), kIvory);
  AddMedallions(bar, lobby);
  AddMenu(bar, lobby);
  lobby.IntroGraphic = AddHint(canvas);
  AddGameTiles(canvas);

  // Built after the bar and the tiles, so that an open dialog covers them.
  AddSendDialog(canvas, lobby);
  AddTransfersDialog(canvas, lobby);

  // The dialogs change the balance and write to the status line, so these two lie above their scrims.
  lobby.BalanceText =
      AddReadout(canvas, std::string(kLobbyBalanceName), kBalancePlace, "BALANCE", FigureFont(34), kBrassLight);
  Node& status_bar = AddBottomBar(canvas, "StatusBar", kStatusBarHeight);
  const Rect status_place{kScreenMargin, 0, kCanvasSize.X - 2 * kScreenMargin, kStatusBarHeight};
  lobby.StatusText = AddLabel(status_bar, "StatusText", status_place, "", SansFont(24));
}

}  // namespace baize
