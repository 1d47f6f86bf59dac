// Every message exchanged with the server, as plain data. Times are Unix milliseconds.
// A text or list that the server leaves out is empty; it is optional only where the two mean different things.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace baize {

struct ApiErrorBody {
  std::optional<std::string> Message;
  std::optional<std::string> Code;
};

// The body of a POST that has nothing to say, and the type to ask for when a reply is of no interest.
struct EmptyRequestBody {
  bool operator==(const EmptyRequestBody&) const = default;
};

// The account.

struct UserInfo {
  std::string Id;
  std::string DisplayName;
  double Balance = 0;
};

struct GameConfig {
  // Names the game in request paths and in the socket room.
  std::string Id;
  // Says which table plays it.
  std::string Key;
  int BettingSeconds = 0;
  bool Enabled = false;
  double MinBet = 0;
};

struct LoginRequestBody {
  std::string Phone;
  std::string Password;
  std::string DeviceId;

  bool operator==(const LoginRequestBody&) const = default;
};

struct LoginResponse {
  std::string Token;
  std::optional<UserInfo> User;
  std::optional<std::vector<GameConfig>> Games;
};

struct ProfileResponse {
  std::optional<UserInfo> User;
  double Balance = 0;
  std::optional<std::vector<GameConfig>> Games;
};

// Rounds.

struct RoomRequestBody {
  std::string GameId;

  bool operator==(const RoomRequestBody&) const = default;
};

struct RoundInfo {
  std::string GameId;
  std::int64_t RoundNumber = 0;
  std::int64_t StartMs = 0;
  std::int64_t EndMs = 0;
  // 0 when the server leaves the close time to the table.
  std::int64_t CloseMs = 0;
  std::string Status;
  std::int64_t ServerTimeMs = 0;
};

struct RoundOutcome {
  std::string Value;
  std::string Colour;
  int Count = 1;
  std::string Suit;
  std::string Special;
  std::vector<std::string> Cards;
};

struct HistoryEntry {
  std::int64_t RoundNumber = 0;
  std::optional<RoundOutcome> Outcome;
};

struct RoundResult {
  std::string GameId;
  std::int64_t RoundNumber = 0;
  std::optional<RoundOutcome> Outcome;
  // Without one, the table keeps its own.
  std::optional<std::vector<HistoryEntry>> History;
};

struct Payout {
  std::string GameId;
  std::int64_t RoundNumber = 0;
  std::optional<RoundOutcome> Outcome;
  double Amount = 0;
};

// Bets and the state of a game.

struct BetEntry {
  std::vector<std::string> Keys;
  double Amount = 0;

  bool operator==(const BetEntry&) const = default;
};

struct BetRecord {
  std::vector<BetEntry> Entries;
  std::string Status;
};

struct UncollectedWin {
  std::int64_t RoundNumber = 0;
  std::string Result;
  std::string Suit;
  std::string Special;
  std::vector<BetEntry> Entries;
};

struct GameState {
  std::optional<RoundInfo> Round;
  // Newest first.
  std::vector<HistoryEntry> History;
  std::vector<BetRecord> Bets;
  double Balance = 0;
  double Winnings = 0;
  double MinStake = 0;
  // Counts only while Winnings is above 0.
  std::optional<baize::UncollectedWin> UncollectedWin;
};

struct PlaceBetsRequest {
  std::vector<BetEntry> Bets;
  std::string RequestId;
};

struct PlaceBetsResponse {
  double Balance = 0;
};

struct CollectResponse {
  double Balance = 0;
};

// Transfers.

struct TransferRecord {
  std::string Id;
  std::string Caption;
  double Amount = 0;
  std::string Detail;
};

struct TransferListsResponse {
  // Incoming: to be accepted or declined.
  std::vector<TransferRecord> FirstList;
  // Outgoing: may be cancelled.
  std::vector<TransferRecord> SecondList;
  double Balance = 0;
};

struct TransferRequest {
  std::string Phone;
  double Amount = 0;
  std::string Pin;
};

struct TransferResponse {
  std::string Detail;
  double Amount = 0;
  double Balance = 0;
};

struct TransferActionRequest {
  std::vector<std::string> Ids;
};

struct TransferActionResponse {
  double Amount = 0;
  double Balance = 0;
};

// Location.

struct LocationReportBody {
  float Latitude = 0;
  float Longitude = 0;
  // Horizontal, in metres.
  float Accuracy = 0;

  bool operator==(const LocationReportBody&) const = default;
};

struct LocationReportResponse {};

}  // namespace baize
