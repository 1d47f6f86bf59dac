#include "screens/login/login_scene.h"

#include "look/art/ornaments.h"
#include "look/art/surfaces.h"
#include "look/svg/svg.h"
#include "look/widgets/basics.h"
#include "look/widgets/text_button.h"
#include "look/widgets/text_field.h"
#include "screens/house_crest.h"
#include "screens/login/login_names.h"
#include "screens/login/login_screen.h"

namespace baize {
namespace {

constexpr Vec2 kCrestCenter{730, 540};
constexpr Rect kCard{1380, 200, 660, 680};
constexpr Rect kExitButton{2124, 944, 132, 52};

constexpr Font kDigitsFont{.Size = kFieldFont.Size, .Weight = kMedium, .Tracking = 1};
// Large and wide apart, so that the dots are easy to count.
constexpr Font kDotsFont{.Size = 36, .Weight = kBold, .Tracking = 6};

constexpr Rect CardRow(float top, float height) {
  return {kDialogPadding, top, kCard.Width - 2 * kDialogPadding, height};
}

// Gives the text that marks where the input field will be, and how it will look.
Text& AddField(Node& card, std::string_view name, std::string caption, float top, float inset, const Font& font) {
  AddCaption(card, "Caption", CardRow(top - 36, 24), std::move(caption));
  Node& frame = AddFieldFrame(card, std::string(name), CardRow(top, kFieldHeight));
  const Rect place{inset, 0, frame.Size().X - inset - kFieldPadding, kFieldHeight};
  return AddLabel(frame, "Sample", place, "", font, kIvory, Align::Left);
}

void AddMessage(LoginScreen& screen) {
  screen.MessagePanel = screen.GetNode().AddChild("MessagePanel", CardRow(450, 74));
  const TextStyle style{.Type = kNoteFont, .LongLines = Overflow::Wrap, .MinSize = 18};
  screen.MessageText = screen.MessagePanel->AddChild(std::string(kLoginMessageName)).Add<Text>("", style, kMutedText);
}

Sprite LoginButtonSprite(std::string name, Vec2 size, std::string_view label, const Brush& fill, Color label_color) {
  Svg svg(size);
  return svg.Draw(BoxShape(svg.Bounds().Inset(kLineWidth / 2), kControlRadius), {fill, kBrassLight})
      .Text(label, svg.Bounds().Center(), SansFont(28, kBold), label_color)
      .ToSprite(std::move(name));
}

void AddLoginButton(LoginScreen& screen) {
  constexpr Rect kPlace = CardRow(536, 80);
  screen.IdleSprite = LoginButtonSprite("sign-in", kPlace.Size(), "Sign in", kBrassFill, kTextOnBrass);
  screen.BusySprite = LoginButtonSprite("signing-in", kPlace.Size(), "Signing in…", kBrassShade, kBrassLight);
  screen.LoginButtonImage = AddImage(screen.GetNode(), std::string(kLoginButtonName), kPlace, screen.IdleSprite);
  screen.LoginButton = screen.LoginButtonImage->GetNode().Add<Button>();
}

void AddExitButton(Node& canvas, LoginScreen& screen) {
  screen.ExitButton = AddButton(canvas, std::string(kExitButtonName), kExitButton,
                                {.Label = "Exit", .Icon = "sign-out", .FontSize = 22});
  screen.ExitNormalObject = LookOf(*screen.ExitButton).LabelText().GetNode().Parent();

  Node& pressed = screen.ExitButton->GetNode().AddChild("Pressed");
  pressed.Add<Image>(BoxSprite(kExitButton.Size(), kControlRadius, {kBrassShade, kBrassLight}));
  pressed.Add<Text>("Goodbye", TextStyle{kMessageFont}, kBrassLight);
  pressed.SetActive(false);
  screen.ExitPressedObject = pressed;
}

}  // namespace

void BuildLoginScene() {
  Node& canvas = CreateBorderedCanvas();
  AddHouseCrest(canvas, kCrestCenter);

  Node& card = AddDialog(canvas, "LoginCard", kCard);
  LoginScreen& screen = card.Add<LoginScreen>();
  AddLabel(card, "Title", CardRow(50, 80), "Welcome", kDialogTitleFont);
  AddImageAt(card, "Flourish", {kCard.Width / 2, 146}, FlourishSprite(300));
  screen.PhoneText = AddField(card, kPhoneFieldName, "PHONE", 222, kPrefixedInset, kDigitsFont);
  AddFieldPrefix(*screen.PhoneText->GetNode().Parent(), screen.PhonePrefix);
  screen.PasswordText = AddField(card, kPasswordFieldName, "PASSWORD", 362, kFieldPadding, kDotsFont);
  AddMessage(screen);
  AddLoginButton(screen);
  AddExitButton(canvas, screen);

  screen.GateHost = canvas.AddChild(std::string(kGateHostName));
  screen.GateHost->Add<Text>("Checking your location…", TextStyle{kNoteFont}, kIvory);
}

}  // namespace baize
