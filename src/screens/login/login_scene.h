// The login scene: the house's crest beside the sign-in card.
#pragma once

namespace baize {

void BuildLoginScene();

}  // namespace baize
