#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/Audio.h"

namespace Tarvo {

/// Adds the playing voices into one stream at the clips' sample rate. Fill may be called from another thread.
class Mixer : public AudioOutput {
public:
    /// Beyond this many, the oldest voice that is not a loop makes room.
    static constexpr int kMostVoices = 32;

    void Start(VoiceId id, const Voice& voice) override;
    void Adjust(VoiceId id, float volume, float pitch) override;
    void Stop(VoiceId id) override;

    /// Overwrites `stream` with the next samples, which stay within -1 to 1 however many voices play.
    void Fill(std::span<float> stream);

private:
    struct Channel {
        VoiceId id;
        Voice voice;
        float gain;  ///< Glides toward the voice's volume, since a jump would click.
        double position = 0;
        bool stopping = false;

        /// False once it has nothing more to play.
        bool MixInto(std::span<float> stream);
    };

    std::mutex mutex_;
    std::vector<Channel> channels_;
};

}  // namespace Tarvo
