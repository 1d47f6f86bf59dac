// The runner's mouse. A click lands on whatever lies on top at the target's centre, as a player's would.
#pragma once

#include <string_view>

#include "engine/routines/routine.h"
#include "engine/scene/node.h"

namespace baize::runner {

// Logs the click. A target that is missing, takes no pointer or is covered is a failed check, and gets no click.
// Without a label, the log calls the target by its name.
void ClickObject(Ref<Node> target, std::string_view label = {});
void ClickObject(Ref<const Component> target, std::string_view label = {});
void ClickByName(std::string_view name);

// Logs nothing. Gives null when the target was clicked, and else what was in the way: with nothing hit, its canvas.
Node* TryClick(Node& target);
// Null without a target, or when nothing takes the pointer there.
Node* TopObjectAt(const Node* target);

// Only the click event, to the target itself, whatever covers it. False when it has no handler.
bool SendClick(Node& target);
// Holds the pointer down on the component's object for that much real time. No click follows.
Routine PressAndHoldRoutine(Ref<const Component> target, double seconds);

}  // namespace baize::runner
