// Puts the client together on an engine. The window and the simulator both start it from here.
#pragma once

namespace baize {

class Engine;

// Makes every scene known by its name.
void RegisterScenes();

// Registers the scenes and the load-time steps, and has the first frame load the boot scene.
void StartClient(Engine& engine);

}  // namespace baize
