// Carries out the commands of a script; docs/playtest.md describes them.
#pragma once

namespace playtest {

class Session;
class Words;

/// Throws a Failure when the line is wrong or what it expects is not so.
void perform(Session& session, Words words);

} // namespace playtest
