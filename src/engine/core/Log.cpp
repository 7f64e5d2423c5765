/*
 * Passes every line to a single replaceable sink, which at first writes to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Service.h"

namespace Tarvo::Log {
namespace {

void WriteToConsole(Level level, std::string_view line) {
    // Looked up once, at the first line written here, so later changes to the environment have no
    // effect. Even an empty value turns debug lines on.
    static const bool verbose = std::getenv("TARVO_DEBUG") != nullptr;
    if (level == Level::Warning) {
        fmt::print(stderr, "warning: {}\n", line);
    } else if (verbose) {
        fmt::print(stderr, "{}\n", line);
    }
}

struct Output {
    Sink sink = WriteToConsole;
};

}  // namespace

void SetSink(Sink sink) {
    Service<Output>().sink = std::move(sink);
}

void Write(Level level, std::string_view line) {
    Service<Output>().sink(level, line);
}

}  // namespace Tarvo::Log
