/*
 * Ties each scenario name to the routine that plays it, and looks names up for the runner. The
 * rows are constants that last as long as the program, so the span and the references given out
 * stay valid. A row that names no starting point begins in the lobby. Routines that need an
 * argument are wrapped in lambdas without captures, because a row holds a plain function pointer;
 * the option for the tables is thus read when the scenario is played.
 */
#include "runner/scenarios/scenario_list.h"

#include <algorithm>

#include "runner/options.h"
#include "runner/scenarios/bet_session.h"
#include "runner/scenarios/card_scenarios.h"
#include "runner/scenarios/digit_scenarios.h"
#include "runner/scenarios/lobby_scenarios.h"
#include "runner/scenarios/login_scenarios.h"
#include "runner/scenarios/number_scenarios.h"
#include "runner/scenarios/place_confirm.h"
#include "runner/scenarios/refusals.h"
#include "runner/scenarios/roulette_scenarios.h"
#include "runner/scenarios/server_bets.h"
#include "runner/scenarios/walkthrough.h"

namespace baize::runner {
namespace {

// The first is the default. Each also has a row in sim/scenario_setup.cpp.
constexpr Scenario kScenarios[] = {
    // Roulette.
    {"tour", RouletteTourRoutine},
    {"monotonic", MonotonicValueRoutine},
    {"dual-run", DualRunFlowRoutine},
    {"spot-limit", BetSpotLimitRoutine},
    {"spot-reach", BetSpotReachRoutine},
    {"reaction-timing", ReactionTimingRoutine},

    // The other tables.
    {"digits", DigitGameScenarioRoutine},
    {"numbers", BettingRoundRoutine},
    {"cards", CardTableScenarioRoutine},

    // The road in.
    {"location-gate", LocationGateRoutine, StartingPoint::Login},
    {"login-inputs", DigitInsufficientBalanceRoutine, StartingPoint::Lobby, LoginInputsRoutine},
    {"lobby", LobbyTilesRoutine},
    {"intro-blink", LobbyIntroBlinkRoutine},

    // Every table.
    {"walkthrough", [] { return OnEachTableRoutine(TableWalkthroughRoutine); }},
    {"bet-session", [] { return OnEachTableRoutine(TableBetSessionRoutine); }},
    {"place-confirm", [] { return PlaceAndConfirmBetRoutine(GetArg(kTablesOption).value_or(kPlaceAndConfirmTables)); }},
    {"insufficient-balance", RefusalSequenceRoutine},
    {"server-bets", ServerBetsAcrossGamesRoutine},
};

}  // namespace

std::span<const Scenario> AllScenarios() { return kScenarios; }

// Compares whole names, with case. An empty or misspelt name matches no row and falls back to the
// first, so whichever row is moved to the top becomes the default.
const Scenario& FindScenario(std::string_view name) {
  const auto match = std::ranges::find(kScenarios, name, &Scenario::Name);
  return match == std::end(kScenarios) ? kScenarios[0] : *match;
}

}  // namespace baize::runner
