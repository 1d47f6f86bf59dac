// Fixtures for tests that need a running engine. A test fails when an exception was logged that it did not take.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/scene/search.h"
#include "sim/virtual_app.h"

namespace baize {

template <typename App>
class AppFixture : public testing::Test, public App {
 protected:
  template <typename... Options>
  explicit AppFixture(Options... options) : App(options...) {
    this->Launch();
  }

  ~AppFixture() override {
    // What these refer to has gone with the test, and the client may still send something as it ends.
    this->Device.Http.Intercept = nullptr;
    this->Device.WebSockets.Intercept = nullptr;
    this->Quit();
    for (const std::string& exception : this->Device.Log.Exceptions()) ADD_FAILURE() << exception;
  }

  // The scene's one active T. Without one it throws, which fails the test.
  template <typename T>
  static T& The() {
    return *Ref<T>(FindComponent<T>());
  }

  // Clicks the active node of that name or path.
  void ClickOn(std::string_view name) { this->Click(Ref(FindNode(name))->WorldCenter()); }

  int TimesPlayed(const AudioClip& clip) const { return this->Device.Sound.TimesPlayed(clip.Name()); }
};

// An empty engine with no server behind its network.
using EngineFixture = AppFixture<VirtualApp>;

}  // namespace baize
