/*
 * Plays through the lobby as a player would, with clicks and typed text, and checks what the
 * screen shows afterwards. The intro's alpha is watched over time to tell a blink from a solid
 * picture. Whether it blinks depends on a dismissed flag in GameSession, which outlives the scene,
 * so RestartIntroRoutine clears it and reloads the lobby before the form is tried, and again
 * before the tables are. A reload replaces the lobby, so the LobbyScreen is looked up again after
 * it.
 */
#include "runner/scenarios/lobby_scenarios.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/input/finders.h"
#include "runner/input/pointer.h"
#include "runner/input/typing.h"
#include "runner/navigation.h"
#include "runner/output.h"
#include "runner/probes/view_probes.h"
#include "screens/lobby/lobby_names.h"
#include "screens/lobby/lobby_screen.h"
#include "screens/transfers/transfer_form.h"
#include "session/game_session.h"

namespace baize::runner {
namespace {

constexpr float kOpaque = 0.99f;
// Nobody's PIN: the form is never sent.
constexpr char kTypedPin[] = "90x41";
constexpr char kKeptPin[] = "9041";

Ref<Graphic> Intro() { return GetMember(&LobbyScreen::IntroGraphic); }
std::string IntroAlpha() { return AlphaOf(Intro()); }

// The tile's own group counts twice, which makes the check stricter on the one that fades all of it.
float EffectiveAlpha(const Node& tile) {
  // Without a group on it or below it, a tile counts as opaque. A lone group at 0.9 on the tile
  // itself gives 0.9 * 0.9 = 0.81.
  const auto* own = tile.Get<CanvasGroup>();
  float alpha = own ? own->Alpha : 1;
  for (const CanvasGroup* group : tile.GetAllInChildren<CanvasGroup>()) alpha *= group->Alpha;
  return alpha;
}

void CheckTilesLookReady(const Node& container) {
  int tiles = 0;
  std::vector<std::string> bad;
  for (const auto& tile : container.Children()) {
    const Button* button = tile->Get<Button>();
    if (!button) continue;
    ++tiles;
    const float alpha = EffectiveAlpha(*tile);
    if (button->IsInteractable() && alpha >= kOpaque) continue;
    bad.push_back(fmt::format("{} {} at alpha {}", tile->Name, StateMarker(button->IsInteractable()), alpha));
  }
  Check(bad.empty(), fmt::format("all {} tiles are on and opaque", tiles), ListOf(bad));
}

Routine CheckBlinkDepthRoutine() {
  if (!Check(IsShown(Intro()), "the lobby shows its intro")) co_return;
  // The starting values are reversed so that the first sample replaces both: an alpha of 0.5 makes
  // lowest and highest 0.5.
  float lowest = 1;
  float highest = 0;
  // From now rather than from the start of the frame, which a capture may have made a long one.
  for (const double end = Time::RealNow() + 3; Time::RealNow() < end;) {
    lowest = std::min(lowest, Intro()->Tint.A);
    highest = std::max(highest, Intro()->Tint.A);
    co_await NextFrame();
  }
  Check(lowest < 0.2f && highest > 0.8f, "the intro fades right out and in",
        fmt::format("alpha {} to {}", FormatAlpha(lowest), FormatAlpha(highest)));
}

Routine CheckIntroBlinksRoutine(std::string when) {
  return CheckChangesRoutine("the intro " + when, IntroAlpha, Expect::Changing);
}

// Steadiness alone would also pass an intro that stopped halfway through a blink or stayed
// invisible, so the alpha is checked as well.
Routine CheckIntroIsSolidRoutine(std::string when) {
  co_await CheckChangesRoutine("the intro " + when, IntroAlpha, Expect::Steady);
  Check(Intro()->Tint.A >= kOpaque, "it is left opaque", IntroAlpha());
}

Routine RestartIntroRoutine() {
  // Cleared before the load, so that the new lobby finds the flag down when it starts.
  GameSession::SetLobbyIntroDismissed(false);
  Scenes::Load(kLobbyScene);
  co_await Seconds(1.5);
  co_await CheckIntroBlinksRoutine("of a fresh lobby");
}

Routine PeekAtTransfersRoutine(Ref<LobbyScreen> lobby) {
  ClickObject(lobby->OpenSecondPanelButton, "open the transfers");
  co_await Seconds(0.5);
  ClickObject(lobby->CloseSecondPanelButton, "close the transfers");
  co_await Seconds(0.3);
  co_await CheckIntroIsSolidRoutine("after the transfers");
}

// The label is read after the visit to the table, so the referenced case must outlive the whole
// routine.
Routine VisitTableRoutine(const GameTestCase& table) {
  co_await OpenTableRoutine(table, 25, 2);
  co_await ReturnToLobbyRoutine();
  co_await CheckIntroIsSolidRoutine(fmt::format("after {}", table.Label));
}

void CheckKeyboardsAreNumeric(const TransferForm& form) {
  for (const Ref<InputField>& field : {form.RecipientField, form.PinField, form.AmountField}) {
    Check(field->Keyboard == KeyboardType::NumberPad || field->Keyboard == KeyboardType::DecimalPad,
          GetPath(field->GetNode()) + " asks for a numeric keyboard", KeyboardName(field->Keyboard));
  }
}

Routine FillFormRoutine(Ref<TransferForm> form) {
  // Without the letter, the space and the point the text is 5566778899. The field keeps the first
  // eight digits and has no room for the last 99.
  co_await TypeTextRoutine(form->RecipientField, "55a6 67.78899");
  CheckFieldHolds(*form->RecipientField, "the recipient after letters and too many digits", "55667788");
  PressBackspace(*form->RecipientField);
  co_await NextFrame();
  CheckFieldHolds(*form->RecipientField, "the recipient after Backspace", "5566778");

  co_await TypeTextRoutine(form->PinField, kTypedPin);
  CheckFieldHolds(*form->PinField, "the PIN field", kKeptPin);

  // The letter and the second point are dropped and the rest closes up: 12, then .5, then 0.
  co_await TypeTextRoutine(form->AmountField, "12a.5.0");
  CheckFieldHolds(*form->AmountField, "the amount after a letter and two points", "12.50");
  form->AmountField->Deactivate();
  co_await NextFrame();
}

}  // namespace

Routine LobbyTilesRoutine() {
  const Node* roulette = FindTransform(RouletteCase().TileName, kTileContainerName);
  if (!roulette) co_return LogFail("The lobby has no tiles");
  CheckTilesLookReady(*roulette->Parent());
  Capture("lobby tiles");
  co_await CheckBlinkDepthRoutine();

  for (const std::string_view tile : kComingSoonTileNames) {
    ClickTile(tile);
    co_await Seconds(2.5);
    // A tile that did leave the lobby ends the scenario, as the remaining tiles could not be
    // clicked from another scene.
    if (!CheckEqual(fmt::format("the scene after {}", tile), Scenes::ActiveName(), kLobbyScene)) co_return;
  }
  co_await OpenTableRoutine(DigitCase(), 20, 0);
}

Routine LobbyIntroBlinkRoutine() {
  const Ref<LobbyScreen> first_lobby = FindComponent<LobbyScreen>();
  if (!first_lobby) co_return LogFail("The lobby is not open");
  co_await CheckIntroBlinksRoutine("after signing in");
  if (first_lobby->OpenSecondPanelButton) co_await PeekAtTransfersRoutine(first_lobby);

  co_await RestartIntroRoutine();
  co_await NumericFormRoutine(FindComponent<LobbyScreen>(), "in a fresh lobby");
  co_await CheckIntroIsSolidRoutine("after the form");

  co_await RestartIntroRoutine();
  co_await VisitTableRoutine(DigitCase());
  Capture("intro solid");
  // No restart comes between the two tables, so this visit shows that the intro stays solid
  // through a second return to the lobby.
  co_await VisitTableRoutine(RouletteCase());
  co_await NumericFormRoutine(FindComponent<LobbyScreen>(), "after the tables");
}

Routine NumericFormRoutine(Ref<LobbyScreen> lobby, std::string label) {
  ClickObject(lobby->ImageButtons[LobbyScreen::kSendMoneyButton], "send money");
  co_await Frames(3);
  // Without the panel there is nothing to type into, so the rest is skipped after the failed
  // check.
  if (!Check(IsShown(lobby->FirstPanel), "the form opens " + label)) co_return;
  Check(lobby->SendForm->RecipientField->IsFocused(), "the recipient field has the focus");
  Capture("form " + label);
  CheckKeyboardsAreNumeric(*lobby->SendForm);
  co_await FillFormRoutine(lobby->SendForm);

  ClickObject(lobby->FirstPanelCloseButton, "close the form");
  co_await Seconds(0.8);
  Check(!IsShown(lobby->FirstPanel), "the form closes " + label);
}

}  // namespace baize::runner
