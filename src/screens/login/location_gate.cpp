#include "screens/login/location_gate.h"

#include <algorithm>

#include "engine/core/command_line.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "look/art/surfaces.h"
#include "look/metrics.h"
#include "look/palette.h"
#include "look/type.h"

namespace baize {
namespace {

constexpr double kClosingSeconds = 0.3;
constexpr Color kPanelColor{0.16f, 0.01f, 0.01f, 0.9f};
constexpr Color kCaptionColor{0.25f, 0.25f, 0.25f, 1};

struct GateState {
  bool Passed = false;
  std::string Tag;
};

GateState& State() { return AppState<GateState>(); }

}  // namespace

LocationGate& LocationGate::Attach(const Component& component, Ref<Node> host, std::function<void()> completed) {
  LocationGate& gate = component.GetNode().Add<LocationGate>();
  gate.Host = std::move(host);
  gate.Completed = std::move(completed);
  gate.Simulated = std::ranges::any_of(CommandLine::Arguments(), [](const std::string& argument) {
    return Contains(argument, kSimulateLocationSwitch);
  });
  return gate;
}

bool LocationGate::Passed() { return State().Passed; }

const std::string& LocationGate::Tag() { return State().Tag; }

Routine LocationGate::CheckRoutine() {
  State().Passed = false;
  if (Simulated) {
    BuildUi();
    if (RetryCount < std::size(kGateSteps)) {
      co_await ShowMessageRoutine(kGateSteps[RetryCount]);
      OnRetry();
      co_return;
    }
    HideMessage();
    SetDimAlpha(0);
    if (Host) Host->SetActive(false);
    co_await RealSeconds(kClosingSeconds);
  }
  Close();
}

Routine LocationGate::ShowMessageRoutine(GateStep step) {
  SetDimAlpha(step.DimAlpha);
  MessageText->Content = step.Message;
  Panel->SetActive(true);
  State().Tag = step.Tag;
  Clicked = false;
  co_await Until([this] { return Clicked; });
  HideMessage();
}

void LocationGate::OnRetry() {
  ++RetryCount;
  StartRoutine(CheckRoutine());
}

void LocationGate::Close() {
  State() = {.Passed = true};
  if (Root) Root->Destroy();
  if (Completed) Completed();
}

void LocationGate::HideMessage() {
  if (Panel) Panel->SetActive(false);
  State().Tag.clear();
}

void LocationGate::BuildUi() {
  if (Root) return;
  const Text* host_text = Host ? Host->GetInChildren<Text>(Search::IncludeInactive) : nullptr;
  if (host_text) HostFont = host_text->Style.Type;

  Root = CreateUiObject(kGateOverlayName, OverlayParent());
  DimImage = Root->Add<Image>(kBlack.WithAlpha(0));
  DimImage->RaycastTarget = true;

  Panel = CreateUiObject(kGatePanelName, *Root);
  SetAnchors(*Panel, {0.34f, 0.31f}, {0.66f, 0.69f});
  Panel->Add<Image>(BoxSprite(Panel->Size(), kDialogRadius, {kWhite}), kPanelColor);
  Panel->Add<Image>(BoxSprite(Panel->Size(), kDialogRadius, Stroke(kBrassLine)));

  Node& message = CreateUiObject(kGateMessageName, *Panel);
  SetAnchors(message, {0.07f, 0.42f}, {0.93f, 0.86f});
  const TextStyle style{.Type = HostFont.value_or(Font{}).WithSize(34), .LongLines = Overflow::Wrap, .MinSize = 12};
  MessageText = message.Add<Text>("", style);

  BuildButton();
  Panel->SetActive(false);
}

void LocationGate::BuildButton() {
  Node& button = CreateUiObject(kGateButtonName, *Panel);
  SetAnchors(button, {0.36f, 0.18f}, {0.64f, 0.27f});
  button.Add<Image>(BoxSprite(button.Size(), kControlRadius, {kWhite}));
  button.Add<Button>().Clicked.Subscribe(*this, &LocationGate::OnButtonClicked);
  const TextStyle style{.Type = SansFont(20), .MinSize = 10};
  CreateUiObject("Label", button).Add<Text>(std::string(kGateButtonName), style, kCaptionColor);
}

Node& LocationGate::OverlayParent() const {
  const Canvas* canvas = (Host ? *Host : GetNode()).GetInParents<Canvas>();
  return canvas ? canvas->RootCanvas().GetNode() : GetNode();
}

Node& LocationGate::CreateUiObject(std::string_view name, Node& parent) { return parent.AddChild(std::string(name)); }

void LocationGate::SetAnchors(Node& node, Vec2 min, Vec2 max) {
  node.Stretch();
  node.AnchorMin = min;
  node.AnchorMax = max;
}

}  // namespace baize
