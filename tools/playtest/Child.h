// Plays like a child who wants to get to the map: one plain touch at a time, on something that is on the
// screen, and never the back key.
#pragma once

namespace playtest {

class Session;

enum class Route {
    Leave,  ///< By the nearest exit.
    Finish, ///< By playing the activity to its end.
};

/// Returns on a new arrival at the map, so from there it visits a place. Throws if the game keeps the child.
void playBackToMap(Session& session, Route route);

} // namespace playtest
