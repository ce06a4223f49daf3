// Audio output on SDL_mixer.
#pragma once

#include "audio/AudioOutput.h"

#include <memory>

namespace engine {

/// Opens the sound card. Without one, the output it returns plays on in silence.
std::unique_ptr<AudioOutput> openSdlAudio();

} // namespace engine
