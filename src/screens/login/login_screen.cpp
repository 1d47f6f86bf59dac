#include "screens/login/login_screen.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/ports/device_port.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "look/palette.h"
#include "screens/login/input_field_factory.h"
#include "screens/login/location_gate.h"
#include "session/api_client.h"
#include "session/game_session.h"
#include "session/location_reporter.h"

namespace baize {
namespace {

constexpr double kExitSeconds = 0.2;

constexpr std::string_view kMissingCredentialsMessage = "Both phone number and password are needed.";
constexpr std::string_view kSignedInMessage = "Welcome back.";

std::string ContentOf(const Ref<InputField>& field) { return field ? field->Content() : std::string(); }

}  // namespace

void LoginScreen::Start() {
  HideLeftovers();
  LocationGate::Attach(*this, GateHost, nullptr);
  LocationReporter::EnsureInstance();
  BuildFields();
  LoginButton->Clicked.Subscribe(*this, &LoginScreen::OnLoginClicked);
  ExitButton->Clicked.Subscribe(*this, &LoginScreen::OnExitClicked);
  if (GateHost) GateHost->SetActive(false);
  ShowMessage(InitialMessage);
}

void LoginScreen::OnLoginClicked() {
  if (Busy || !LocationGate::Passed()) return;
  SetLoginButtonBusy(true);
  StartRoutine(LoginRoutine());
}

InputField* LoginScreen::ReplaceInputField(Ref<Text> text, ContentType type, std::size_t limit) {
  if (!text) return nullptr;
  Node& place = text->GetNode();
  Node& parent = *Ref(place.Parent());
  Canvas::ForceUpdate();
  const Font font = text->Style.Type;
  InputField& field = InputFieldFactory::CreateInputField(parent, &place, type, font, font.Size, text->Tint, limit);
  place.SetActive(false);
  field.SelectAllOnFocus = false;
  field.Selected.Subscribe(*this, [this, &field] { StartRoutine(CaretToEndRoutine(field)); });
  if (Node* companion = parent.FindChild(kCompanionName)) companion->SetActive(false);
  return &field;
}

void LoginScreen::CopyTextStyle(const Text& source, Ref<Text> target) {
  if (!target) return;
  target->Style.Type = source.Style.Type;
  target->Style.MinSize = 0;
  target->Tint = source.Tint;
}

void LoginScreen::SetLoginButtonBusy(bool busy) {
  const Sprite& sprite = busy ? BusySprite : IdleSprite;
  if (LoginButtonImage && sprite) LoginButtonImage->Picture = sprite;
}

void LoginScreen::ShowMessage(std::string_view message) {
  if (MessagePanel) MessagePanel->SetActive(true);
  if (!MessageText) return;
  MessageText->Content = message;
  MessageText->Tint = kMutedText;
}

void LoginScreen::HideLeftovers() {
  if (HiddenOnStart) HiddenOnStart->GetNode().SetActive(false);
  if (!GetNode().Parent()) return;
  for (const auto& sibling : GetNode().Parent()->Children()) {
    const std::string_view name = sibling->Name;
    if (name.starts_with(kHiddenPrefix) || std::ranges::count(kHiddenNames, name) > 0) sibling->SetActive(false);
  }
}

void LoginScreen::BuildFields() {
  PhoneField = ReplaceInputField(PhoneText, ContentType::IntegerNumber, kPhoneDigits);
  PasswordField = ReplaceInputField(PasswordText, ContentType::Password, 0);
  if (PasswordField) PasswordField->Submitted.Subscribe(*this, [this](const std::string&) { OnLoginClicked(); });

  const Node* style_source = GetNode().FindChild(kPhoneStyleName);
  Graphic* graphic = style_source ? style_source->Get<Graphic>() : nullptr;
  if (graphic) graphic->RaycastTarget = false;
  const auto* style = dynamic_cast<const Text*>(graphic);
  if (style && PhoneField) CopyTextStyle(*style, PhoneField->TextComponent);
}

void LoginScreen::Refuse(std::string_view message) {
  SetLoginButtonBusy(false);
  ShowMessage(message);
  if (MessageText) MessageText->Tint = kRedText;
}

Routine LoginScreen::LoginRoutine() {
  const std::string phone(Trim(ContentOf(PhoneField)));
  const std::string password = ContentOf(PasswordField);
  if (phone.empty() || password.empty()) {
    co_await RealSeconds(MinBusySeconds);
    Refuse(kMissingCredentialsMessage);
    co_return;
  }

  Busy = true;
  const double start = Time::UnscaledNow();
  const LoginRequestBody body{PhonePrefix + phone, password, Platform().Device.UniqueId()};
  const auto request = ApiClient::Post<LoginResponse>(kLoginPath, body);
  co_await request;
  const double remaining = MinBusySeconds - (Time::UnscaledNow() - start);
  if (remaining > 0) co_await RealSeconds(remaining);
  Busy = false;

  const auto& login = request.Result();
  if (!login || login->Token.empty() || !login->User) {
    Refuse(FailureMessage(request, kRequestFailedMessage));
    co_return;
  }
  GameSession::ApplyLogin(*login);
  GameSession::SetBalance(login->User->Balance);
  ShowMessage(kSignedInMessage);
  Scenes::Load(LobbySceneName);
}

Routine LoginScreen::CaretToEndRoutine(Ref<InputField> field) {
  co_await NextFrame();
  if (field) field->MoveCaretToEnd();
}

Routine LoginScreen::QuitRoutine() {
  if (ExitNormalObject) ExitNormalObject->SetActive(false);
  if (ExitPressedObject) ExitPressedObject->SetActive(true);
  co_await RealSeconds(kExitSeconds);
  Engine::Current().RequestQuit();
}

}  // namespace baize
