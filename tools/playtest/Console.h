#pragma once

#include <iosfwd>

#include "playtest/Session.h"

namespace Tarvo::Playtest {

/// Runs one command a line until the input ends, and answers each with one line of JSON that tells what is on the
/// screen. A command that cannot be carried out changes nothing, and its answer also has an `error`; false if any had.
bool RunConsole(Session& session, std::istream& commands, std::ostream& answers);

}  // namespace Tarvo::Playtest
