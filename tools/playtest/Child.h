// Plays like a child who knows the way: one plain touch at a time, on something that is on the screen, and
// never the back key. Both functions throw when the game keeps the child where it is.
#pragma once

namespace playtest {

class Session;

/// Takes the nearest exits until it arrives at the map, so from the map itself it visits a place.
void leaveForMap(Session& session);

/// Plays the scene to its end, until the next one stands.
void finishScene(Session& session);

} // namespace playtest
