#include "screens/boot/boot_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"
#include "screens/boot/splash_loader.h"
#include "screens/house_crest.h"

namespace baize {
namespace {

// Passes a light along the images below its node, as a sign that the client is at work.
class PassingLight final : public Component, public Updatable {
 public:
  void Update() override {
    constexpr double kSweepSeconds = 1.6;
    constexpr double kDegreesApart = 60;
    constexpr float kDimmest = 0.3f;
    double degrees = 360 * std::fmod(Time::UnscaledNow() / kSweepSeconds, 1);
    for (Image* image : GetNode().GetAllInChildren<Image>()) {
      image->Tint.A = Lerp(kDimmest, 1.0f, std::max(0.0f, std::sin(Radians(static_cast<float>(degrees)))));
      degrees -= kDegreesApart;
    }
  }
};

}  // namespace

void BuildBootScene() {
  AddHouseCrest(CreateBorderedCanvas(), kCanvasSize * 0.5f).Add<PassingLight>();
  Node::Create("SplashLoader").Add<SplashLoader>();
}

}  // namespace baize
