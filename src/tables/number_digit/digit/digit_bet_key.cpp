/*
 * Shows the stake and state of one key. SetAmount updates the label and its plate, then lights the
 * key if the amount is above zero. SetHighlighted can override that for a time, until
 * RefreshHighlight goes back to what the stake calls for.
 */
#include "tables/number_digit/digit/digit_bet_key.h"

#include "engine/core/strings.h"
#include "look/palette.h"
#include "session/text_format.h"
#include "tables/common/blink.h"
#include "tables/number_digit/digit/digit_bet_board.h"

namespace baize {
namespace {

constexpr double kBlinkStepSeconds = 0.3;

}  // namespace

void DigitBetKey::Awake() {
  BetTarget::Awake();
  // Key7 gives 7 and Key10 gives 0, so the id is a single digit.
  Id = std::to_string(ParseInt(Replace(GetNode().Name, kKeyNamePrefix, "")).value_or(0) % 10);
  if (!Button) return;
  Image = Button->GetNode().Get<baize::Image>();
  Button->StateChanged.Subscribe(*this, [this](ControlState) { TintNumeral(); });
}

void DigitBetKey::SetBoard(BetBoard& board) {
  Board = board;
  // The board must be set first, because the highlight takes its pictures from it.
  SetAmount(0);
}

void DigitBetKey::SetAmount(float amount) {
  Amount = amount;
  if (Label) Label->Content = amount > 0 ? TextFormat::FormatNumber(amount) : "";
  if (LabelPlate) LabelPlate->SetActive(amount > 0);
  RefreshHighlight();
}

void DigitBetKey::SetHighlighted(bool on) {
  Highlighted = on;
  const auto* board = dynamic_cast<const DigitBetBoard*>(Board.Get());
  if (Image && board) Image->Picture = on ? board->KeyHighlightSprite : board->KeySprite;
  TintNumeral();
}

void DigitBetKey::TintNumeral() const {
  const bool in_play = TakesPresses() || Amount > 0;
  if (Numeral) Numeral->Tint = Highlighted ? kTextOnBrass : in_play ? kIvory : kDisabledText;
}

Routine DigitBetKey::BlinkRoutine(float seconds) {
  const bool was_lit = Highlighted;
  // Comparing with the first state makes a staked key go dark where an empty one would light up.
  co_await AlternateRoutine(seconds, kBlinkStepSeconds, [this, was_lit](bool on) { SetHighlighted(on != was_lit); });
  RefreshHighlight();
}

}  // namespace baize
