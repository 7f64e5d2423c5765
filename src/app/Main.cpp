/*
 * Starts the program: options are read into one struct, then either the catalog's names are
 * printed or one entry is played. Defaults live in the struct and stand unless an option replaces
 * them. Play settles the name, the screen's shape, the data folder and the outputs for sound and
 * rumble before it starts the scenes, and then hands the engine to the window.
 */
#include <fmt/format.h>

#include <random>

#include "app/Catalog.h"
#include "app/CommandLine.h"
#include "engine/audio/Speakers.h"
#include "engine/platform/Rumble.h"
#include "engine/platform/RunInWindow.h"
#include "engine/storage/DataFolder.h"

namespace Tarvo {
namespace {

struct Options {
    std::string name = "jelvo";
    std::optional<PixelSize> size;
    std::filesystem::path dataDir = DataFolder::Default();
    std::optional<int> frames;
    bool list = false;
};

void List() {
    for (const CatalogEntry& entry : Catalog()) fmt::print("{}\n", entry.name);
}

void Play(const Options& options) {
    // Looked up first, so that an unknown name ends the run before an engine or a window exists.
    const CatalogEntry& entry = FindEntry(options.name);
    // Count refuses 0, so a 0 here can only mean that --frames was absent.
    WindowOptions window{.title = "Tarvo: " + entry.name, .frames = options.frames.value_or(0)};

    Engine engine(std::random_device{}());
    if (options.size) {
        window.size = {options.size->width, options.size->height};
        // 540x960 changes the screen's shape; 960x540 sets only the window's size.
        FitScreenTo(*options.size);
    }
    DataFolder::Use(options.dataDir);
    Audio::SetOutput(OpenSpeakers());
    Haptics::SetSink(OpenRumble());
    engine.Start(entry.scenes);
    RunInWindow(engine, window);
}

}  // namespace
}  // namespace Tarvo

int main(int argc, char** argv) {
    Tarvo::Options options;
    Tarvo::CommandLine line("tarvo", "Plays one of Tarvo's one-finger games.");
    line.Text("NAME", options.name, "The game or sample (default: jelvo)");
    line.Size("--size", options.size, "The window's size");
    line.Folder("--data-dir", options.dataDir, "Where progress is kept (default: $XDG_DATA_HOME/tarvo)");
    line.Count("--frames", options.frames, "Quit after this many drawn frames");
    line.Flag("--list", options.list, "Print the names, one a line, and exit");
    // The lambda runs inside Run, after parsing, so it sees the filled options, and the reference
    // is still valid.
    return line.Run(argc, argv, [&options] {
        options.list ? Tarvo::List() : Tarvo::Play(options);
        return 0;
    });
}
