#include "screens/transfers/send_dialog.h"

#include "look/art/ornaments.h"
#include "look/widgets/basics.h"
#include "look/widgets/text_button.h"
#include "look/widgets/text_field.h"
#include "screens/lobby/lobby_names.h"
#include "screens/lobby/press_looks.h"
#include "screens/transfers/transfer_form.h"

namespace baize {
namespace {

constexpr Rect kDialogPlace{810, 150, 720, 800};
constexpr float kInnerWidth = kDialogPlace.Width - 2 * kDialogPadding;
constexpr float kButtonFontSize = 26;

constexpr Rect Line(float top, float height) { return {kDialogPadding, top, kInnerWidth, height}; }

InputField& AddField(Node& dialog, const std::string& name, float top, std::string caption, std::string placeholder) {
  AddCaption(dialog, name + "Caption", Line(top - 36, 24), std::move(caption));
  return AddTextField(dialog, name + "Field", Line(top, kFieldHeight), std::move(placeholder));
}

void AddPressLooks(const Button& button, Ref<Node>& normal, Ref<Node>& pressed) {
  Node& node = button.GetNode();
  const PressLooks looks = ButtonSheen(node.Size());
  normal = node.AddChild("Normal");
  normal->Add<Image>(looks.Released);
  pressed = node.AddChild("Pressed");
  pressed->Add<Image>(looks.Pressed);
  pressed->SetActive(false);
}

void AddButtons(Node& dialog, LobbyScreen& lobby) {
  lobby.FirstPanelCloseButton = AddButton(dialog, "CloseFormButton", {kDialogPadding, 664, 220, 72},
                                          {.Label = "Close", .FontSize = kButtonFontSize});
  lobby.FormSubmitButton =
      AddButton(dialog, "SendButton", {300, 664, 356, 72}, {"Send", "send", ButtonStyle::Primary, kButtonFontSize});
  AddPressLooks(*lobby.FirstPanelCloseButton, lobby.CloseNormalObject, lobby.ClosePressedObject);
  AddPressLooks(*lobby.FormSubmitButton, lobby.SubmitNormalObject, lobby.SubmitPressedObject);
}

}  // namespace

void AddSendDialog(Node& canvas, LobbyScreen& lobby) {
  lobby.FirstPanel = AddScrim(canvas, std::string(kFirstPanelName));
  lobby.FirstPanel->SetActive(false);
  Node& dialog = AddDialog(*lobby.FirstPanel, "Dialog", kDialogPlace);
  AddLabel(dialog, "Title", Line(50, 72), "Send money", SerifFont(58));
  AddImageAt(dialog, "Flourish", {kDialogPlace.Width / 2, 144}, FlourishSprite(300));

  TransferForm& form = dialog.Add<TransferForm>();
  form.Lobby = lobby;
  form.RecipientField = AddField(dialog, "Recipient", 216, "RECIPIENT", "Phone number");
  form.PinField = AddField(dialog, "Pin", 352, "PIN", "Your PIN");
  form.AmountField = AddField(dialog, "Amount", 488, "AMOUNT", "0.00");
  form.StatusText = AddLabel(dialog, "FormStatusText", Line(578, 72), "", kMessageFont);
  form.StatusText->Style.LongLines = Overflow::Wrap;
  lobby.SendForm = form;
  AddButtons(dialog, lobby);
}

}  // namespace baize
