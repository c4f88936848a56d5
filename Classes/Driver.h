// All that a host needs to drive the game. Every call comes from the thread that owns the GL context.
#pragma once

#include "core/Geometry.h"
#include "scene/Touch.h"

#include <string>

namespace velmira::driver {

/// The first call: names the packed content and the folder for saves, and creates the application.
void load(const std::string& contentFolder, const std::string& dataFolder);

/// Starts the sound, which a host may do without. False when there is no device.
bool openAudio();

/// Starts the game on the current GL ES 2 context, which has a stencil buffer. False when it cannot start.
bool surfaceCreated(engine::Size pixels);
/// The game keeps its shape, in the middle of the surface.
void surfaceResized(engine::Size pixels);

/// A frame is `update` and then `draw`, which may be left out. Between frames the host keeps `frameInterval`.
void update(float seconds);
void draw();
float frameInterval();

/// `pixel` counts from the surface's lower left corner.
void touch(engine::TouchPhase phase, int finger, engine::Vec2 pixel);
void backKey();

/// Pausing also saves. Repeats of either are ignored.
void pause();
void resume();

/// Whether the player has chosen to leave; the host then calls `shutDown`.
bool wantsToQuit();
/// Saves and lets go of the scenes and the sound, while the GL context is still there.
void shutDown();

} // namespace velmira::driver
