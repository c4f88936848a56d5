// The questions that `expect` and `until` can put to the game.
#pragma once

#include <string>

namespace playtest {

class Session;
class Words;

struct Verdict {
    bool holds = false;
    std::string actual; ///< What was found, for the message when it is not what was expected.
};

/// Takes one expectation, which a leading `no` turns round.
Verdict evaluate(Session& session, Words& words);

} // namespace playtest
