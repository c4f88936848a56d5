// Plays like a toddler: taps, drags, the back key, pause and resume, at random but the same for one seed.
#pragma once

namespace playtest {

class Session;

/// Plays in spells that add up to `seconds`. After each, a child must be able to get back to the map or
/// on to the next scene, and no tool may be heard there; otherwise it throws. Ends on the map, and prints how
/// long it played in each scene.
void playAtRandom(Session& session, float seconds);

} // namespace playtest
