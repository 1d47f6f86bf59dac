/*
 * Walks the login screen in two independent scenarios. The first follows the location gate through
 * its messages in the order of kGateSteps, using the gate's published tag to know which one is up,
 * and ends when the gate reports that it has passed. The second types into the phone and password
 * fields key by key and compares what they hold after each step.
 */
#include "runner/scenarios/login_scenarios.h"

#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/input/finders.h"
#include "runner/input/pointer.h"
#include "runner/input/typing.h"
#include "runner/output.h"
#include "runner/probes/object_probes.h"
#include "screens/login/location_gate.h"
#include "screens/login/login_names.h"
#include "session/game_session.h"
#include "session/scene_names.h"

namespace baize::runner {
namespace {

// The gate reports no failure to find the device, whatever happens.
constexpr std::string_view kUnpublishedTag = "location-failed";
constexpr std::size_t kLongPasswordLength = 25;

// Asks which object a click on the login button would reach. It must be the overlay or something
// below it in the tree; a missing overlay fails the check too.
void CheckLoginIsBlocked() {
  const Node* overlay = Find(kGateOverlayName);
  const Node* top = TopObjectAt(Find(kLoginButtonName));
  Check(overlay && top && top->IsAtOrBelow(*overlay), "the gate covers the login button",
        top ? GetPath(*top) : kNoneMarker);
}

// Gives false when the message never came.
RoutineOf<bool> DismissGateMessageRoutine(GateStep step) {
  co_await Until([&] { return LocationGate::Tag() == step.Tag; }, 10);
  // The wait may have run out, so the tag is compared again here, which also records the tag that
  // was there instead.
  if (!CheckEqual("the gate's tag", LocationGate::Tag(), step.Tag)) co_return false;
  co_await Seconds(0.5);
  Capture(fmt::format("gate {}", step.Tag));
  CheckEqual("the gate's message", GetTextOf(kGateMessageName), step.Message);
  CheckLoginIsBlocked();
  // The click comes last because it takes away the message and the cover that were just checked.
  ClickByName(kGateButtonName);
  co_return true;
}

Routine CheckPhoneFieldRoutine(Ref<InputField> phone) {
  CheckEqual("the phone field's keyboard", KeyboardName(phone->Keyboard), KeyboardName(KeyboardType::NumberPad));
  // The digits typed are 908172635441, of which the first eight stay. Two separate Backspaces then
  // show that one press removes one digit.
  co_await TypeKeysRoutine(kPhoneFieldName, "90a8 1.7-2635441", phone);
  CheckFieldHolds(*phone, "the phone after letters and too many digits", "90817263");
  co_await PressKeyInFieldRoutine(kPhoneFieldName, phone);
  CheckFieldHolds(*phone, "the phone after one Backspace", "9081726");
  co_await PressKeyInFieldRoutine(kPhoneFieldName, phone);
  CheckFieldHolds(*phone, "the phone after two", "908172");
}

// Reports the length alone, so the password's text stays out of the output.
void CheckLength(const InputField& password, std::size_t expected, std::string_view claim) {
  Check(password.Content().size() == expected, claim, fmt::format("{} characters", password.Content().size()));
}

Routine CheckPasswordFieldRoutine(Ref<InputField> password) {
  co_await TypeKeysRoutine(kPasswordFieldName, std::string(kLongPasswordLength, '7'), password);
  CheckLength(*password, kLongPasswordLength, "a long password is kept whole");
  co_await PressKeyInFieldRoutine(kPasswordFieldName, password);
  CheckLength(*password, kLongPasswordLength - 1, "Backspace takes one character off the password");
}

}  // namespace

Routine LocationGateRoutine() {
  co_await WaitForSceneRoutine(kLoginScene, 20);
  for (const GateStep& step : kGateSteps) {
    const bool dismissed = co_await DismissGateMessageRoutine(step);
    // The steps follow one another, so after one that did not come the later ones are not waited
    // for.
    if (!dismissed) co_return;
  }

  co_await Until([] { return LocationGate::Passed(); }, 10);
  co_await Seconds(0.5);
  Capture("gate passed");
  Check(!Find(kGateHostName) && LocationGate::Tag() != kUnpublishedTag, "no location notice is left",
        LocationGate::Tag());
  // While the gate has not passed its overlay may rightly be there, so that check depends on this
  // one.
  if (Check(LocationGate::Passed(), "the gate has passed")) Check(!Find(kGateOverlayName), "its overlay is gone");
}

Routine LoginInputsRoutine() {
  const Ref<InputField> phone = FindField(kPhoneFieldName);
  const Ref<InputField> password = FindField(kPasswordFieldName);
  if (!Check(phone && password, "the login screen has both fields")) co_return;

  Log("The stored name is \"{}\"", GameSession::DisplayName());
  Check(phone->Content().empty() && password->Content().empty(), "both fields start empty",
        fmt::format("phone \"{}\", a password of {} characters", phone->Content(), password->Content().size()));
  co_await CheckPhoneFieldRoutine(phone);
  co_await CheckPasswordFieldRoutine(password);

  Capture("login inputs");
  phone->SetContent("");
  password->SetContent("");
  co_await NextFrame();
}

}  // namespace baize::runner
