// Must have passed before anyone can sign in. It does so at once, unless a location problem is being simulated: then
// it holds the screen until two messages have been dismissed.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/login/login_names.h"

namespace baize {

class LocationGate final : public Component {
 public:
  // Adds a gate to the component's node. The host and the callback are optional.
  static LocationGate& Attach(const Component& component, Ref<Node> host, std::function<void()> completed);

  static bool Passed();
  // Names the message on screen; empty when there is none.
  static const std::string& Tag();

  Ref<Node> Root;
  Ref<Image> DimImage;
  Ref<Node> Panel;
  Ref<Text> MessageText;
  // Its canvas takes the overlay, and its first text lends the font.
  Ref<Node> Host;
  std::optional<Font> HostFont;
  std::function<void()> Completed;
  bool Clicked = false;
  bool Simulated = false;
  std::size_t RetryCount = 0;

  void Start() override { StartRoutine(CheckRoutine()); }

 private:
  Routine CheckRoutine();
  Routine ShowMessageRoutine(GateStep step);
  void OnRetry();
  void OnButtonClicked() { Clicked = true; }
  void Close();
  void HideMessage();
  void SetDimAlpha(float alpha) { DimImage->Tint.A = alpha; }

  void BuildUi();
  void BuildButton();
  Node& OverlayParent() const;
  static Node& CreateUiObject(std::string_view name, Node& parent);
  static void SetAnchors(Node& node, Vec2 min, Vec2 max);
};

}  // namespace baize
