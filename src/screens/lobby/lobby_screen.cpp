/*
 * Runs the lobby once its parts are in place: it fills in the player's name and balance, wires the
 * buttons, opens and closes the two panels and signs the player out. Start sends a player who is
 * not logged in to the login scene; otherwise it shows what the session already knows and then
 * asks for a fresh profile. Balances reach the text through GameSession, whose change event calls
 * OnBalanceChanged. Presses run as routines that act at once and restore the look of the button
 * after PressSeconds.
 */
#include "screens/lobby/lobby_screen.h"

#include "engine/core/ease.h"
#include "engine/scene/scenes.h"
#include "screens/transfers/transfer_form.h"
#include "screens/transfers/transfer_requests_panel.h"
#include "session/api_client.h"
#include "session/game_session.h"
#include "session/location_reporter.h"
#include "session/socket_client.h"
#include "session/text_format.h"

namespace baize {

void LobbyScreen::Start() {
  // Leaves before anything is subscribed or wired, so the rest of Start can count on a session.
  if (!GameSession::IsLoggedIn()) return Scenes::Load(LoginSceneName);

  NameText->Content = GameSession::DisplayName();
  // Shows the balance already known; the subscription below takes care of later changes.
  OnBalanceChanged(GameSession::Balance());
  GameSession::BalanceChanged().Subscribe(*this, &LobbyScreen::OnBalanceChanged);
  SocketClient::GetOrCreate().Connect();
  LocationReporter::EnsureInstance();

  WireButtons();
  // The panels are built visible or hidden as their builder likes; from here on both are closed.
  CloseFirstPanel();
  CloseSecondPanel();
  SetStatus("");
  StartRoutine(RefreshProfileRoutine());

  if (GameSession::LobbyIntroDismissed()) {
    ShowIntroSolid();
  } else {
    IntroBlink = StartRoutine(IntroBlinkRoutine());
  }
}

// The event belongs to the session, not to this screen, so a subscription left behind would point
// to a destroyed component.
void LobbyScreen::OnDestroy() { GameSession::BalanceChanged().Unsubscribe(*this); }

void LobbyScreen::SetStatus(std::string_view text, Color color) {
  if (!StatusText) return;
  StatusText->Content = text;
  StatusText->Tint = color;
}

void LobbyScreen::TakeTransferBalance(double balance) {
  // Counting first makes every load already under way outdated, even while the subscribers to the
  // new balance are still being called.
  ++transfers_answered_;
  GameSession::SetBalance(balance);
}

void LobbyScreen::TakeLoadedBalance(double balance, int transfers_answered_before) const {
  // If a load starts at count 0 and a transfer is answered meanwhile, the count is 1 when the load
  // arrives, and its balance is dropped.
  if (transfers_answered_before == transfers_answered_) GameSession::SetBalance(balance);
}

void LobbyScreen::RefreshAll() {
  // An earlier failure must not seem to be the outcome of this attempt.
  SetStatus("");
  StartRoutine(RefreshProfileRoutine());
  RefreshTransfers();
}

void LobbyScreen::RefreshTransfers() { RecordsPanel->Refresh(); }

void LobbyScreen::SetActiveIfPresent(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

void LobbyScreen::WireButtons() {
  // Positions 0 to 2, the ornaments, keep an empty action, which SpritePressRoutine tests for
  // before calling.
  std::array<Action, kImageButtonCount> actions;
  actions[kSignOutButton] = [this] { OnLogoutClicked(); };
  actions[kRefreshButton] = [this] { RefreshAll(); };
  actions[kSendMoneyButton] = [this] { OpenFirstPanel(); };
  for (std::size_t i = 0; i < kImageButtonCount; ++i) {
    ConfigureImageButton(ImageButtons[i], {ButtonImages[i], PressedSprites[i], ReleasedSprites[i], actions[i]});
  }

  // The form's two buttons must be set before Start, while the two for the second panel may be
  // absent.
  FormSubmitButton->Clicked.Subscribe(*this, &LobbyScreen::OnFormSubmitClicked);
  FirstPanelCloseButton->Clicked.Subscribe(*this, &LobbyScreen::OnFirstPanelCloseClicked);
  if (OpenSecondPanelButton) OpenSecondPanelButton->Clicked.Subscribe(*this, &LobbyScreen::OpenSecondPanel);
  if (CloseSecondPanelButton) CloseSecondPanelButton->Clicked.Subscribe(*this, &LobbyScreen::CloseSecondPanel);
}

void LobbyScreen::ConfigureImageButton(const Ref<Button>& button, ImageButtonClosure press) {
  // The closure is captured by value and copied into each routine, so a press does not depend on
  // the local arrays of WireButtons.
  if (button) button->Clicked.Subscribe(*this, [this, press] { StartRoutine(SpritePressRoutine(press)); });
}

Routine LobbyScreen::SpritePressRoutine(ImageButtonClosure press) {
  if (press.Target && press.Pressed) press.Target->Picture = press.Pressed;
  // The action runs before the wait, so the half second delays the return of the picture and not
  // the response.
  if (press.OnPress) press.OnPress();
  co_await Seconds(PressSeconds);
  if (press.Target && press.Released) press.Target->Picture = press.Released;
}

// Swaps two nodes instead of two sprites. The routine runs on the screen and not on the panel, so
// when the action closes the panel, the normal look is still put back for the next opening. The
// action must not be empty.
Routine LobbyScreen::PressFeedbackRoutine(Ref<Node> normal_look, Ref<Node> pressed_look, Action action) {
  SetActiveIfPresent(normal_look, false);
  SetActiveIfPresent(pressed_look, true);
  action();
  co_await Seconds(PressSeconds);
  SetActiveIfPresent(pressed_look, false);
  SetActiveIfPresent(normal_look, true);
}

void LobbyScreen::OnBalanceChanged(double balance) { BalanceText->Content = TextFormat::FormatMoney(balance); }

void LobbyScreen::OnLogoutClicked() { StartRoutine(LogoutRoutine()); }

void LobbyScreen::OnFormSubmitClicked() {
  StartRoutine(PressFeedbackRoutine(SubmitNormalObject, SubmitPressedObject, [this] { SendForm->Submit(); }));
}

void LobbyScreen::OnFirstPanelCloseClicked() {
  StartRoutine(PressFeedbackRoutine(CloseNormalObject, ClosePressedObject, [this] { CloseFirstPanel(); }));
}

void LobbyScreen::OpenFirstPanel() {
  StopIntroBlink();
  SetActiveIfPresent(FirstPanel, true);
}

void LobbyScreen::CloseFirstPanel() { SetActiveIfPresent(FirstPanel, false); }

void LobbyScreen::OpenSecondPanel() {
  StopIntroBlink();
  SetActiveIfPresent(SecondPanel, true);
}

void LobbyScreen::CloseSecondPanel() { SetActiveIfPresent(SecondPanel, false); }

Routine LobbyScreen::IntroBlinkRoutine() {
  constexpr double kFadesPerSecond = 2;
  double elapsed = 0;
  while (IntroGraphic) {
    elapsed += Time::UnscaledDelta();
    // The alpha runs down and up in a triangle: 1 at the start, 0.5 after a quarter of a second, 0
    // after half and 1 again after a full second. Unscaled time keeps the pace independent of the
    // game's time scale.
    IntroGraphic->Tint.A = 1 - PingPong(kFadesPerSecond * elapsed);
    co_await NextFrame();
  }
}

// The dismissal is kept in the session, so the hint does not blink on the next visit either. The
// routine is stopped before the alpha is set, or the hint could be left half faded. The exchange
// leaves an empty handle for later calls.
void LobbyScreen::StopIntroBlink() {
  GameSession::SetLobbyIntroDismissed(true);
  std::exchange(IntroBlink, {}).Stop();
  ShowIntroSolid();
}

void LobbyScreen::ShowIntroSolid() {
  if (IntroGraphic) IntroGraphic->Tint.A = 1;
}

Routine LobbyScreen::RefreshProfileRoutine() {
  // Read before the request is made; read after the wait, it would always match and let an
  // outdated balance through.
  const int transfers_answered = TransfersAnswered();
  const auto request = ApiClient::Get<ProfileResponse>(kProfilePath);
  co_await request;
  if (request.Error()) {
    HandleApiError(request);
  } else if (const auto& profile = request.Result()) {
    GameSession::SetUser(profile->User, profile->Games);
    // User and games are taken in any case; the balance alone depends on the count.
    TakeLoadedBalance(profile->Balance, transfers_answered);
  }
}

// The player is signed out on this device whatever the server answers.
Routine LobbyScreen::LogoutRoutine() {
  const auto request = ApiClient::Post<EmptyRequestBody>(kLogoutPath);
  co_await request;
  EndSession(LoginSceneName);
}

}  // namespace baize
