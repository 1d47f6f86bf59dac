/*
 * Walks the client from screen to screen with clicks through Hands, which let frames run, so the
 * steps look at the screen again before they touch a control.
 */
#include "sim/faults/errands.h"

#include "runner/input/finders.h"
#include "runner/test_cases.h"

namespace baize::faults {

void SignIn(Hands& hands, const Screen& screen, const house::Account& account) {
  if (screen.Login) hands.Fill(screen.Login->PhoneField, account.Phone);
  if (screen.Login) hands.Fill(screen.Login->PasswordField, account.Password);
  if (screen.Login) hands.Click(screen.Login->LoginButton);
}

void CloseDialogs(Hands& hands, const Screen& screen) {
  if (screen.Lobby) hands.Click(screen.Lobby->FirstPanelCloseButton);
  if (screen.Lobby) hands.Click(screen.Lobby->CloseSecondPanelButton);
}

void OpenTable(Hands& hands, const Screen& screen, std::string_view game) {
  // An open panel could catch the click meant for the tile, so the dialogs go first.
  CloseDialogs(hands, screen);
  for (const runner::GameTestCase& table : runner::MakeTestCases()) {
    if (table.GameKey == game) hands.Click(runner::FindOn<Button>(table.TileName));
  }
}

}  // namespace baize::faults
