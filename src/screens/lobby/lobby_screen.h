// The hub between the tables: shows who is signed in and their balance, opens the two panels and signs out.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "look/palette.h"
#include "session/api_exception.h"
#include "session/end_session.h"
#include "session/scene_names.h"

namespace baize {

class TransferForm;
class TransferRequestsPanel;

class LobbyScreen final : public Component {
 public:
  // Positions among the image buttons. The first three are ornaments, which only show a press.
  static constexpr std::size_t kSignOutButton = 3;
  static constexpr std::size_t kRefreshButton = 4;
  static constexpr std::size_t kSendMoneyButton = 5;
  static constexpr std::size_t kImageButtonCount = 6;

  Ref<TransferRequestsPanel> RecordsPanel;
  Ref<TransferForm> SendForm;
  Ref<Text> StatusText;
  std::array<Ref<Button>, kImageButtonCount> ImageButtons;
  Ref<Button> FormSubmitButton;
  Ref<Button> FirstPanelCloseButton;
  std::array<Ref<Image>, kImageButtonCount> ButtonImages;
  std::array<Sprite, kImageButtonCount> PressedSprites;
  std::array<Sprite, kImageButtonCount> ReleasedSprites;
  // Holds the form that sends money.
  Ref<Node> FirstPanel;
  Ref<Node> SubmitNormalObject;
  Ref<Node> SubmitPressedObject;
  Ref<Node> CloseNormalObject;
  Ref<Node> ClosePressedObject;
  // Holds the two lists of transfers.
  Ref<Node> SecondPanel;
  Ref<Button> OpenSecondPanelButton;
  Ref<Button> CloseSecondPanelButton;
  // Blinks until the player has opened a panel or a game.
  Ref<Graphic> IntroGraphic;
  Ref<Text> NameText;
  Ref<Text> BalanceText;
  float PressSeconds = 0.5f;
  std::string LoginSceneName{kLoginScene};

  void Start() override;
  void OnDestroy() override;

  void SetStatus(std::string_view text, Color color = kIvory);

  // A dead session leads to the login screen; any other failure shows on the status line.
  template <typename Reply>
  void HandleApiError(const Task<Reply>& failed_request) {
    if (FailedUnauthorized(failed_request)) return EndSession(LoginSceneName);
    SetStatus(FailureMessage(failed_request, kRequestFailedMessage), kRedText);
  }

  // A load that is under way when a transfer is answered may bring the balance from before that transfer. So a load
  // notes the count as it starts, and its balance is taken only if the count has not moved.
  int TransfersAnswered() const { return transfers_answered_; }
  void TakeTransferBalance(double balance);
  void TakeLoadedBalance(double balance, int transfers_answered_before) const;

  void RefreshAll();
  void RefreshTransfers();

 private:
  using Action = std::function<void()>;

  struct ImageButtonClosure {
    Ref<Image> Target;
    Sprite Pressed;
    Sprite Released;
    Action OnPress;
  };

  static void SetActiveIfPresent(const Ref<Node>& node, bool active);

  void WireButtons();
  void ConfigureImageButton(const Ref<Button>& button, ImageButtonClosure press);
  Routine SpritePressRoutine(ImageButtonClosure press);
  Routine PressFeedbackRoutine(Ref<Node> normal_look, Ref<Node> pressed_look, Action action);

  void OnBalanceChanged(double balance);
  void OnLogoutClicked();
  void OnFormSubmitClicked();
  void OnFirstPanelCloseClicked();
  void OpenFirstPanel();
  void CloseFirstPanel();
  void OpenSecondPanel();
  void CloseSecondPanel();

  Routine IntroBlinkRoutine();
  void StopIntroBlink();
  void ShowIntroSolid();

  Routine RefreshProfileRoutine();
  Routine LogoutRoutine();

  RoutineHandle IntroBlink;
  int transfers_answered_ = 0;
};

}  // namespace baize
