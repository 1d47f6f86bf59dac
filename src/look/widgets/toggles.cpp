/*
 * Makes the on and off pictures of a switch and a check box out of box sprites, a knob and a tick,
 * and builds a Toggle from the switch's pair.
 */
#include "look/widgets/toggles.h"

#include "look/art/assets.h"
#include "look/art/surfaces.h"
#include "look/palette.h"
#include "look/svg/svg.h"

namespace baize {
namespace {

constexpr float kCheckBoxRadius = 8;
constexpr float kKnobRadius = 12;
constexpr ShapeStyle kOffGround{kWell, kBrass.WithAlpha(0.8f)};
constexpr ShapeStyle kOnGround{kBrassFill};

}  // namespace

Toggle& AddSwitch(Node& parent, std::string name, const Rect& place) {
  Node& node = parent.AddChild(std::move(name), place);
  node.Add<Image>(SwitchSprite(SwitchPosition::Off));
  Toggle& toggle = node.Add<Toggle>();
  // The off picture stays beneath; the Toggle's mark is the on picture, which has the same size
  // and lies over it.
  toggle.Mark = node.AddChild("Mark");
  toggle.Mark->Add<Image>(SwitchSprite(SwitchPosition::On));
  return toggle;
}

Sprite CheckBoxSprite(SwitchPosition position) {
  if (position == SwitchPosition::Off) return BoxSprite(kCheckBoxSize, kCheckBoxRadius, kOffGround);
  Svg svg(kCheckBoxSize);
  // The tick is 36 - 2 * 6 = 24 across, and its white becomes kTextOnBrass.
  return svg.Place(BoxSprite(kCheckBoxSize, kCheckBoxRadius, kOnGround), svg.Bounds())
      .Place(AssetSprite("icons/check"), svg.Bounds().Inset(6), kTextOnBrass)
      .ToSprite("check-box-on");
}

Sprite SwitchSprite(SwitchPosition position) {
  // Half the height rounds the ends fully and also sets the knob's centre: 18 when off, 66 - 18 =
  // 48 when on.
  constexpr float kRadius = kSwitchSize.Y / 2;
  const bool on = position == SwitchPosition::On;
  Svg svg(kSwitchSize);
  return svg.Place(BoxSprite(kSwitchSize, kRadius, on ? kOnGround : kOffGround), svg.Bounds())
      .Draw(CircleShape({on ? kSwitchSize.X - kRadius : kRadius, kRadius}, kKnobRadius),
            {on ? kTextOnBrass : kMutedText})
      .ToSprite(on ? "switch-on" : "switch-off");
}

}  // namespace baize
