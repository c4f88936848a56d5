// Plays like a toddler: taps, drags, the back key, pause and resume, at random but the same for one seed.
#pragma once

namespace playtest {

class Session;

void playAtRandom(Session& session, float seconds);

} // namespace playtest
