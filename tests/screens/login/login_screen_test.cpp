/*
 * Runs the login screen through typing, sending, failing, retrying and quitting, with a server
 * that returns whatever the fixture's reply holds at that moment. A successful login stores the
 * session and loads an empty lobby scene, while a failed one has to leave the session untouched
 * and the screen usable. Several tests step time in small amounts, because the busy and pressed
 * looks last for a fixed while.
 */
#include "screens/login/login_screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "screens/login/location_gate.h"
#include "screens/login/login_scene.h"
#include "session/api_exception.h"
#include "session/game_session.h"
#include "session/record_json.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

class LoginScreenTest : public EngineFixture {
 protected:
  LoginScreenTest() {
    // The reply is read at each request, so a test can change it between attempts without
    // installing a new server.
    Device.Http.Server = [this](const HttpRequest&) { return reply; };
    Open();
  }

  void Open(std::vector<std::string> switches = {}) {
    Launch(std::move(switches));
    Scenes::Register(kLoginScene, BuildLoginScene);
    Scenes::Register(kLobbyScene, [] {});
    Scenes::Load(kLoginScene);
    RunFrames(2);
    // Each launch builds a new scene, so the reference has to be looked up again.
    screen = FindComponent<LoginScreen>();
  }

  void Fill(std::string phone = "12345678", std::string password = "secret") {
    screen->PhoneField->SetContent(std::move(phone));
    screen->PasswordField->SetContent(std::move(password));
  }

  bool LooksBusy() const { return screen->LoginButtonImage->Picture == screen->BusySprite; }
  std::vector<HttpRequest> Logins() const { return Device.Http.DeliveredTo("POST", kLoginPath); }

  std::optional<HttpResponse> reply{
      {200, R"({"token":"t0k3n","user":{"id":"u1","displayName":"Ada","balance":99.5}})"}};
  Ref<LoginScreen> screen;
};

TEST_F(LoginScreenTest, SendsWhatWasTypedOnceAndEntersTheLobby) {
  Device.Http.LatencySeconds = 0.5;
  ClickOn(kPhoneFieldName);
  // Only digits are kept, and only eight of them: this becomes 12345678, which is sent with +00 in
  // front. The password below goes out exactly as typed, spaces included.
  Type("12 34x567890");
  PressKey(Key::Return);
  EXPECT_FALSE(LooksBusy());
  ClickOn(kPasswordFieldName);
  Type(" pass wörd ");
  PressKey(Key::Return);
  EXPECT_TRUE(LooksBusy());
  // The first request is still waiting out its half second, so neither this key nor the click may
  // send a second one.
  PressKey(Key::Return);
  ClickOn(kLoginButtonName);
  RunSeconds(1);

  ASSERT_EQ(Logins().size(), 1u);
  const LoginRequestBody expected{"+0012345678", " pass wörd ", Device.Hardware.UniqueId()};
  EXPECT_EQ(FromJson<LoginRequestBody>(*Logins()[0].Body), expected);
  EXPECT_EQ(Scenes::ActiveName(), kLobbyScene);
  EXPECT_EQ(GameSession::Token(), "t0k3n");
  EXPECT_EQ(GameSession::Balance(), 99.5);
}

TEST_F(LoginScreenTest, AsksForWhatIsMissingWithoutARequest) {
  for (const auto& [phone, password] : {std::pair("  ", "secret"), std::pair("12345678", "")}) {
    Open();
    Fill(phone, password);
    ClickOn(kLoginButtonName);
    // The busy look holds for more than 0.3 and less than 0.4 seconds even though no request is
    // made.
    RunSeconds(0.3);
    EXPECT_TRUE(LooksBusy());
    RunSeconds(0.1);
    EXPECT_FALSE(LooksBusy());
    EXPECT_NE(screen->MessageText->Content, screen->InitialMessage);
  }
  EXPECT_TRUE(Logins().empty());
}

TEST_F(LoginScreenTest, AFailureIsShownStoresNothingAndMayBeRetried) {
  const struct {
    std::optional<HttpResponse> Reply;
    std::string_view Message;
  } cases[] = {
      {{{401, R"({"message":"Wrong password."})"}}, "Wrong password."},
      {{{200, ""}}, kRequestFailedMessage},
      {std::nullopt, kNetworkErrorMessage},
      {{{200, "<html>"}}, kRequestFailedMessage},
      {{{200, R"({"token":"t"})"}}, kRequestFailedMessage},
      {{{200, R"({"user":{"displayName":"Eve","balance":5}})"}}, kRequestFailedMessage},
  };
  // The fields are filled once, so every later attempt relies on a failure leaving them as they
  // were.
  Fill();
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    reply = each.Reply;
    ClickOn(kLoginButtonName);
    RunSeconds(0.3);
    EXPECT_TRUE(LooksBusy());
    RunSeconds(0.1);
    // The reference turns empty if the login scene has been replaced, which would mean that a
    // failure had let the player through.
    ASSERT_TRUE(screen);
    EXPECT_FALSE(LooksBusy());
    EXPECT_EQ(screen->MessageText->Content, each.Message);
    EXPECT_FALSE(GameSession::IsLoggedIn());
    // A reply with a token but no user, or a user but no token, must be refused as a whole, so
    // neither half is stored.
    EXPECT_EQ(GameSession::DisplayName(), "");
  }
}

TEST_F(LoginScreenTest, TheWholeFrameFocusesAFieldAndTypingGoesOnAtItsEnd) {
  Fill("1234");
  // The click lands on the prefix beside the text, yet it must focus the field with the caret
  // after the last digit.
  ClickOn("PhoneField/Prefix");
  Type("5");
  EXPECT_EQ(screen->PhoneField->Content(), "12345");
}

TEST_F(LoginScreenTest, HidesOnlyTheSiblingsThatAreMarkedAsLeftovers) {
  Node& parent = *screen->GetNode().Parent();
  // Going by these names, Draft counts only at the start of a name, and Guides only as the whole
  // of it.
  for (const char* name : {"DraftTitle", "Guides", "OldDraft", "Guides2"}) parent.AddChild(name);
  // The leftovers are added after the first screen has started, so a second screen is needed to
  // look for them. It borrows the first one's exit button for both of its own.
  LoginScreen& second = parent.AddChild("Second").Add<LoginScreen>();
  second.LoginButton = second.ExitButton = screen->ExitButton;
  RunFrames();
  EXPECT_FALSE(FindNode("DraftTitle") || FindNode("Guides"));
  EXPECT_TRUE(FindNode("OldDraft") && FindNode("Guides2"));
}

TEST_F(LoginScreenTest, ExitShowsThePressBeforeItQuits) {
  ClickOn(kExitButtonName);
  RunSeconds(0.15);
  EXPECT_TRUE(screen->ExitPressedObject->IsActiveSelf());
  EXPECT_FALSE(Engine::Current().IsQuitRequested());
  RunSeconds(0.1);
  EXPECT_TRUE(Engine::Current().IsQuitRequested());
}

TEST_F(LoginScreenTest, TheSimulatedGateHoldsOffPointerAndKeyboardUntilItHasClosed) {
  Open({std::string(kSimulateLocationSwitch)});
  Fill();
  // Tries both routes to a login: Return in the password field and a click on the button.
  const auto try_to_sign_in = [&] {
    screen->PasswordField->Activate();
    PressKey(Key::Return);
    ClickOn(kLoginButtonName);
  };
  for (const GateStep& step : kGateSteps) {
    try_to_sign_in();
    // The step is still the same after the attempt, so neither the key nor the click got through
    // to the gate either.
    EXPECT_EQ(LocationGate::Tag(), step.Tag);
    EXPECT_EQ(Ref(FindNode(kGateMessageName))->Get<Text>()->Content, step.Message);
    ClickOn(kGateButtonName);
  }
  // The last step is done, but the overlay is still going away, and input must stay blocked until
  // it is gone.
  try_to_sign_in();
  EXPECT_EQ(LocationGate::Tag(), "");
  RunSeconds(0.3);
  EXPECT_TRUE(Logins().empty());
  EXPECT_FALSE(FindNode(kGateOverlayName));

  ClickOn(kLoginButtonName);
  RunSeconds(0.5);
  EXPECT_EQ(Scenes::ActiveName(), kLobbyScene);
}

}  // namespace
}  // namespace baize
