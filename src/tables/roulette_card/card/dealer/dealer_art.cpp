/*
 * Draws the dealer's frames, one sprite for each entry of the two pose tables. A pose gives the
 * joints of the dealing arm, the card, the gaze and the mouth, and DrawPose stacks the parts from
 * back to front around one shared origin. Arms are drawn in a space that follows each bone, so a
 * pose can move the joints without any change to the drawing code. The left arm is the right one
 * mirrored, and it rests in every pose.
 */
#include "tables/roulette_card/card/dealer/dealer_art.h"

#include <cmath>
#include <optional>
#include <span>

#include "look/art/assets.h"
#include "look/art/cards.h"
#include "look/palette.h"
#include "look/svg/svg.h"

namespace baize {
namespace {

constexpr Color kShirt = Color::FromHex(0xF7F1E1);
constexpr Color kShirtShade = Color::FromHex(0xD9CFB6);
constexpr Color kShirtSeam = Color::FromHex(0xBDB194);
constexpr Color kHair = Color::FromHex(0x2A1A13);
constexpr Color kLips = Color::FromHex(0xA85A48);

constexpr Vec2 kShoulder{88, -194};
constexpr float kShoulderRadius = 29;
constexpr float kElbowRadius = 23;
constexpr float kWristRadius = 15.5f;
constexpr Vec2 kHeldCardSize{56, 78};
constexpr Vec2 kDeck{0, -50};

enum class Mouth { Smiling, Speaking };

struct Hand {
  std::string_view Asset;
  // Where the wrist is in the drawing.
  Vec2 Wrist;
};
constexpr Hand kOpenHand{"dealer/hand-open", {4, 36}};
constexpr Hand kHoldingHand{"dealer/hand-holding", {4, 30}};

// The arm on the right of the picture. Angles are clockwise from the x axis.
struct Arm {
  Vec2 Elbow;
  Vec2 Wrist;
  // Turns the hand about the wrist on its own, whatever the direction of the forearm.
  float HandDegrees;
  Hand Fingers = kOpenHand;
};
// Serves as the left arm of every pose, and as the dealing arm of those that name no other.
constexpr Arm kRestingArm{{128, -80}, {62, -50}, 176, kHoldingHand};

struct DealtCard {
  Vec2 Center;
  float Degrees;
};

// The defaults make up the resting pose, so a table entry names only what differs from it.
struct Pose {
  std::string_view Name;
  Arm DealingArm = kRestingArm;
  std::optional<DealtCard> Card;
  // From straight ahead.
  Vec2 Gaze;
  Mouth Speech = Mouth::Smiling;
};

// The order counts: the animator rests on the first and alternates it with the second in talk,
// while a deal step runs through all three.
constexpr Pose kPoses[] = {
    {.Name = "dealer-rest"},
    {.Name = "dealer-talk", .Speech = Mouth::Speaking},
    {"dealer-take", {{132, -86}, {70, -66}, 166}, DealtCard{{16, -56}, 84}, {0, 1.8f}},
};

// The wrist travels from x 108 to 218. The last pose has let go of the card, which the pile's own
// image shows once it has landed.
constexpr Pose kDealPoses[] = {
    {"deal-draw", {{136, -84}, {108, -38}, 136}, DealtCard{{62, 6}, 48}, {1.2f, 1.8f}},
    {"deal-swing", {{140, -88}, {152, -22}, 88}, DealtCard{{152, 44}, 0}, {2.4f, 1.6f}},
    {"deal-reach", {{150, -96}, {200, -18}, 58}, DealtCard{{236, 46}, -26}, {3.2f, 1.4f}},
    {"deal-release", {{158, -102}, {218, -20}, 42}, std::nullopt, {3.2f, 1.4f}},
};

float DegreesOf(Vec2 direction) { return Degrees(std::atan2(direction.Y, direction.X)); }
float LengthOf(Vec2 v) { return std::hypot(v.X, v.Y); }

// Draws in a space whose x axis runs from one joint to the next. Positive y is the outer side of the arm.
void AlongBone(Svg& svg, Vec2 from, Vec2 to, const std::function<void(float length)>& drawing) {
  // The turn lays the x axis along the bone, and the flip of y puts the outer side at positive y.
  // The resting forearm, from (128, -80) to (62, -50), comes out about 72.5 long and turned by
  // about 155.6 degrees.
  svg.Group(from, DegreesOf(to - from), {1, -1}, [&] { drawing(LengthOf(to - from)); });
}

// The part of a tapering sleeve between two shares of its width, which run from -1 to 1.
Shape SleeveStrip(float length, float from_radius, float to_radius, float inner, float outer) {
  // Shares scale with the radius at each end, so a strip tapers with the sleeve: 0.5 to 1 on the
  // forearm starts at 11.5 by the elbow and at 7.75 by the wrist.
  return PolygonShape(
      {{0, from_radius * inner}, {length, to_radius * inner}, {length, to_radius * outer}, {0, from_radius * outer}});
}

void DrawUpperArm(Svg& svg, const Arm& arm) {
  AlongBone(svg, kShoulder, arm.Elbow, [&](float length) {
    svg.Draw(CircleShape({}, kShoulderRadius), {kShirt}).Draw(CircleShape({length, 0}, kElbowRadius), {kShirt});
    svg.Draw(SleeveStrip(length, kShoulderRadius, kElbowRadius, -1, 1), {kShirt});
    svg.Draw(SleeveStrip(length, kShoulderRadius, kElbowRadius, -1, -0.4f), {kShirtShade});
    // Half the sleeve's width midway, (29 + 23) / 2 = 26, and 0.5 more so that the band covers the
    // sleeve's edge.
    const float radius = Lerp(kShoulderRadius, kElbowRadius, 0.5f) + 0.5f;
    svg.Draw(BoxShape(Rect::Around({length / 2, 0}, {11, 2 * radius}), 2), {kEbony});
    svg.Draw(LineShape({length / 2, 1 - radius}, {length / 2, radius - 1}), Stroke(kBrass, 1.2f));
  });
}

void DrawHand(Svg& svg, const Arm& arm) {
  const Sprite& hand = AssetSprite(arm.Fingers.Asset);
  svg.Group(arm.Wrist, arm.HandDegrees, {1, -1}, [&] {
    // Shifted back by the wrist's place in the drawing, so that this point falls on the arm's
    // wrist and the hand turns around it.
    svg.Place(hand, {-arm.Fingers.Wrist.X, -arm.Fingers.Wrist.Y, hand.Size().X, hand.Size().Y});
  });
}

void DrawForearm(Svg& svg, const Arm& arm) {
  // The hand goes first, so that the cuff covers the end of it. The cuff reaches 3 beyond the
  // wrist.
  DrawHand(svg, arm);
  AlongBone(svg, arm.Elbow, arm.Wrist, [&](float length) {
    svg.Draw(CircleShape({}, kElbowRadius), {kShirt});
    svg.Draw(SleeveStrip(length, kElbowRadius, kWristRadius, -1, 1), {kShirt});
    svg.Draw(SleeveStrip(length, kElbowRadius, kWristRadius, 0.5f, 1),
             {Brush::Horizontal({{0, kShirt}, {0.4f, kShirtShade}})});
    svg.Draw(Shape{"M8 -21Q0 -14 1 -4M17 -19Q11 -14 11 -8"}, Stroke(kShirtSeam, 1.2f));
    svg.Draw(BoxShape({length - 14, -17.5f, 17, 35}, 3), {kWhite, kShirtSeam, 1});
    svg.Draw(CircleShape({length - 5.5f, 8}, 3.2f), {kBrass, kBrassDark, 0.8f});
  });
}

void DrawCard(Svg& svg, Vec2 center, float degrees) {
  svg.Group(center, degrees, {1, 1}, [&] { svg.Place(CardBackSprite(), Rect::Around({}, kHeldCardSize)); });
}

void DrawDeck(Svg& svg) {
  for (const float depth : {7.0f, 3.5f}) {
    // Width and height change places because the deck lies on its side, like the card turned by 90
    // degrees on top of it.
    svg.Draw(BoxShape(Rect::Around(kDeck + Vec2{0, depth}, {kHeldCardSize.Y, kHeldCardSize.X}), 4),
             {kShirt, kShirtSeam, 1});
  }
  DrawCard(svg, kDeck, 90);
}

void DrawFace(Svg& svg, const Pose& pose) {
  const bool speaking = pose.Speech == Mouth::Speaking;
  for (const float side : {-1, 1}) {
    const Vec2 eye{17.5f * side, -316};
    const auto mirrored = [&](Vec2 at, const Svg::Drawing& drawing) { svg.Group(at, 0, {side, 1}, drawing); };
    mirrored(eye, [&] { svg.Draw(Shape{"M-8.5 1Q-1 -7.5 8.5 0Q1 6.5 -8.5 1Z"}, {kShirt}); });
    // Worked out outside the mirrored group: inside it, a look to the right would send the two
    // eyes opposite ways. Only half of the gaze's y counts, so {3.2, 1.4} moves the iris by 3.2
    // and 0.7.
    const Vec2 iris = eye + pose.Gaze * Vec2{1, 0.5f} + Vec2{-0.4f * side, -0.4f};
    svg.Draw(CircleShape(iris, 3.8f), {kHair}).Draw(CircleShape(iris + Vec2{0, -1.3f}, 1), {kWhite});
    mirrored(eye, [&] { svg.Draw(Shape{"M-8.5 0.6Q-1 -7.5 9 0"}, Stroke(kHair, 1.9f)); });
    mirrored(eye + Vec2{0, speaking ? -13.0f : -11.0f},
             [&] { svg.Draw(Shape{"M-10 1.5L-9.5 -2.5Q4 -7 13 1.5Q3 -2.5 -10 1.5Z"}, {kHair}); });
  }
  svg.Moved({0, -283}, [&] {
    if (speaking) {
      svg.Draw(Shape{"M-12 -2Q0 0 12 -2Q9 10 0 10Q-9 10 -12 -2Z"}, {Color::FromHex(0x5C1C1C), kLips});
      svg.Draw(Shape{"M-10 -1Q0 1 10 -1L8.5 2.5Q0 4.5 -8.5 2.5Z"}, {kWhite});
    } else {
      svg.Draw(Shape{"M-9 2.5Q0 9.5 9 2.5Z"}, {kLips.WithAlpha(0.4f)});
      svg.Draw(Shape{"M-14 -1.5Q0 7 14 -1.5"}, Stroke(kLips, 2));
    }
  });
}

Sprite DrawPose(const Pose& pose) {
  Svg svg(kDealerFrameBox.Size());
  const auto on_the_left = [&](const Svg::Drawing& drawing) { svg.Group({}, 0, {-1, 1}, drawing); };
  // The frame's corner is at (-156, -338), so the origin lands at (156, 338) in the sprite.
  svg.Moved(Vec2{} - kDealerFrameBox.Min(), [&] {
    DrawFace(svg, pose);
    // The upper arms must come before the torso, which overlaps them. The forearms come after the
    // deck, and the card before the hand that holds it.
    on_the_left([&] { DrawUpperArm(svg, kRestingArm); });
    DrawUpperArm(svg, pose.DealingArm);
    const Sprite& torso = AssetSprite("dealer/torso");
    svg.PlaceAt(torso, {0, -torso.Size().Y / 2});
    DrawDeck(svg);
    on_the_left([&] { DrawForearm(svg, kRestingArm); });
    if (pose.Card) DrawCard(svg, pose.Card->Center, pose.Card->Degrees);
    DrawForearm(svg, pose.DealingArm);
  });
  return svg.ToSprite(std::string(pose.Name));
}

std::vector<Sprite> DrawPoses(std::span<const Pose> poses) {
  std::vector<Sprite> sprites;
  for (const Pose& pose : poses) sprites.push_back(DrawPose(pose));
  return sprites;
}

}  // namespace

const Sprite& DealerHeadSprite() { return AssetSprite("dealer/head"); }

// Draws the poses anew at each call, so a caller should keep the result.
std::vector<Sprite> DealerPoseSprites() { return DrawPoses(kPoses); }

std::vector<Sprite> DealerDealSprites() { return DrawPoses(kDealPoses); }

}  // namespace baize
