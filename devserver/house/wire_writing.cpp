/*
 * Turns the house's records into the JSON that the REST replies and socket events share. Nothing
 * here changes a record or advances a clock, so callers must fetch an up-to-date table first.
 * Money leaves as decimal amounts, 1234 cents as 12.34, and text that is empty becomes null. The
 * larger records are put together from the smaller ones, so a round or an outcome looks the same
 * wherever it appears.
 */
#include <fmt/chrono.h>

#include "devserver/house/wire.h"

namespace baize::house {
namespace {

Json TextOrNull(const std::string& text) { return text.empty() ? Json() : Json(text); }

Json EntriesJson(const Bet& bet) {
  // Starts as an array, so that a list without elements is written as [] and not as null.
  Json entries = Json::array();
  for (const Entry& entry : bet.Entries) {
    entries.push_back({{"keys", entry.SpotKeys}, {"amount", ToAmount(entry.Amount)}});
  }
  return entries;
}

Json ActiveBetsJson(const Bet* bet) {
  Json bets = Json::array();
  // Holds one bet at most, since a table takes a single bet from a player in each round.
  if (bet) bets.push_back({{"entries", EntriesJson(*bet)}, {"status", "active"}});
  return bets;
}

Json UncollectedWinJson(const Bet* bet) {
  if (!bet) return nullptr;
  return {{"roundNumber", bet->RoundNumber},
          {"result", bet->Result->Value},
          {"suit", TextOrNull(bet->Result->Suit)},
          {"special", TextOrNull(bet->Result->Special)},
          {"entries", EntriesJson(*bet)}};
}

Json TransferJson(const Transfer& transfer, const std::string& caption) {
  // SentMs counts milliseconds, and the conversion wants seconds.
  const std::tm sent = fmt::gmtime(static_cast<std::time_t>(transfer.SentMs / 1000));
  return {{"id", transfer.Id},
          {"caption", caption},
          {"amount", ToAmount(transfer.Amount)},
          {"detail", fmt::format("{} {:%b, %H:%M} UTC", sent.tm_mday, sent)}};
}

}  // namespace

Json UserJson(const Account& player) {
  return {{"id", "player-" + player.Phone}, {"displayName", player.Name}, {"balance", ToAmount(player.Balance)}};
}

Json GamesJson(const std::vector<Table>& tables) {
  Json games = Json::array();
  for (const Table& table : tables) {
    // The whole period, because this is the length of a countdown that runs to the round's end.
    const std::int64_t betting_seconds = table.Rules().PeriodMs / 1000;
    games.push_back({{"id", table.Id()},
                     {"key", table.Rules().Key},
                     {"bettingSeconds", betting_seconds},
                     {"enabled", true},
                     {"minBet", ToAmount(table.Rules().Minimum)}});
  }
  return games;
}

Json RoundJson(const Table& table) {
  // The status turns to closed at exactly CloseMs, although the table still accepts bets for a
  // short grace period. The server time is the table's own, so it agrees with the status beside
  // it.
  const Round round = table.CurrentRound();
  return {{"gameId", table.Id()},         {"roundNumber", round.Number},
          {"startMs", round.StartMs},     {"endMs", round.EndMs},
          {"closeMs", round.CloseMs},     {"status", table.NowMs() < round.CloseMs ? "betting" : "closed"},
          {"serverTimeMs", table.NowMs()}};
}

Json OutcomeJson(const Outcome& outcome) {
  return {{"value", outcome.Value},           {"colour", TextOrNull(outcome.Colour)},   {"count", 1},
          {"suit", TextOrNull(outcome.Suit)}, {"special", TextOrNull(outcome.Special)}, {"cards", outcome.Cards}};
}

Json HistoryJson(const Table& table) {
  Json history = Json::array();
  // Keeps the table's order, with the newest round first.
  for (const PastRound& round : table.History()) {
    history.push_back({{"roundNumber", round.Number}, {"outcome", OutcomeJson(round.Result)}});
  }
  return history;
}

Json StateJson(const Table& table, const Account& player) {
  // The winnings and the uncollected win come from the same lookup, so an amount of 0 goes with a
  // null. The bets are those of the running round, and a win from an earlier one appears only
  // under uncollectedWin.
  return {{"round", RoundJson(table)},
          {"history", HistoryJson(table)},
          {"bets", ActiveBetsJson(table.BetIn(table.CurrentRound().Number, player.Phone))},
          {"balance", ToAmount(player.Balance)},
          {"winnings", ToAmount(table.WinningsOf(player.Phone))},
          {"minStake", ToAmount(table.Rules().Minimum)},
          {"uncollectedWin", UncollectedWinJson(table.UncollectedWin(player.Phone))}};
}

Json TransfersJson(const Bank& bank, const Account& player) {
  Json incoming = Json::array();
  Json outgoing = Json::array();
  for (const Transfer& transfer : bank.WaitingTransfers()) {
    // Players are told apart by the address of their account, so the player passed in must be the
    // bank's own record and not a copy.
    if (transfer.Recipient == &player) incoming.push_back(TransferJson(transfer, "From " + transfer.Sender->Name));
    if (transfer.Sender == &player) outgoing.push_back(TransferJson(transfer, "To " + transfer.Recipient->Name));
  }
  return {{"incoming", incoming}, {"outgoing", outgoing}, {"balance", ToAmount(player.Balance)}};
}

}  // namespace baize::house
