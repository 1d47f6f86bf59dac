// Turns Qt's events into the engine's.
#pragma once

#include <QEvent>
#include <QRectF>
#include <optional>

#include "engine/ports/input_event.h"

namespace baize {

// Nothing for an event that means nothing to the engine. The canvas is given in the window's own coordinates.
std::optional<InputEvent> TranslateInput(const QEvent& event, const QRectF& canvas);

}  // namespace baize
