// The house's records as JSON, and the careful reading of what clients send.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "devserver/house/bank.h"
#include "devserver/house/table.h"

namespace baize::house {

using Json = nlohmann::json;

// Each of these throws a Refusal for what is malformed.
Json ParseMessage(std::string_view text);
std::string ReadText(const Json& object, const char* name);
std::vector<std::string> ReadTexts(const Json& object, const char* name);
double ReadNumber(const Json& object, const char* name);
std::string ReadRequestId(const Json& body);
std::vector<Entry> ReadEntries(const Json& body);
Cents ReadTransferAmount(const Json& body);

Json UserJson(const Account& player);
Json GamesJson(const std::vector<Table>& tables);
Json RoundJson(const Table& table);
Json OutcomeJson(const Outcome& outcome);
Json HistoryJson(const Table& table);
Json StateJson(const Table& table, const Account& player);
Json TransfersJson(const Bank& bank, const Account& player);

}  // namespace baize::house
