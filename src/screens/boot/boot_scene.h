// The first scene: the house's crest, shown while the client finds out who is playing.
#pragma once

namespace baize {

void BuildBootScene();

}  // namespace baize
