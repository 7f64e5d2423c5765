#include "engine/audio/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace Tarvo {
namespace {

constexpr int kBufferSamples = 1024;

/// Without a sound card the system's drivers print a page of complaints, though silence is a fine way to play.
class MutedStderr {
public:
    MutedStderr() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

bool OpenDevice() {
    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// SDL2_mixer's channels cannot change pitch, so it is handed one finished stream.
class Speakers final : public Mixer {
public:
    Speakers() { Mix_HookMusic(&Feed, this); }
    ~Speakers() override {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    static void Feed(void* self, Uint8* stream, int bytes) {
        static_cast<Speakers*>(self)->Fill({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    }
};

}  // namespace

std::shared_ptr<AudioOutput> OpenSpeakers() {
    if (OpenDevice()) return std::make_shared<Speakers>();
    Log::Debug("no sound: {}", SDL_GetError());
    return nullptr;
}

}  // namespace Tarvo
