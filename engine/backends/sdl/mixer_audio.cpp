/*
 * Keeps SDL_mixer's channels in step with the world's audio sources by comparing, once a frame,
 * each source with the voice remembered for it. sync first applies volume and pause, then starts,
 * stops or adjusts voices source by source, and last drops the voices that no source claimed this
 * frame. voices_ leads from a source to its channel and owner_ from a channel back to its source,
 * so a reused channel can be taken away from its former voice.
 */
#include "engine/backends/sdl/mixer_audio.hpp"

#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/recipe_book.hpp"
#include "engine/core/world.hpp"
#include "engine/backends/sdl/clip_bank.hpp"

namespace eng::sdl {

namespace {

// A volume of 0.5 becomes 64 of SDL_mixer's 128; values outside 0 to 1 are clamped first.
int mixerVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Mono: the game never pans, and a mono mix keeps half the samples.
bool openDevice(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudioDevice(MixerAudio::kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
    error = Mix_GetError();
    // The audio subsystem was started above, so a failed open gives it back here; the destructor
    // does nothing when open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(MixerAudio::kChannels);
  return true;
}

}  // namespace

MixerAudio::MixerAudio(const audio::RecipeBook& sounds, Log& log) : log_(log), folder_(sounds.folder().string()) {
  std::string error;
  open_ = openDevice(error);
  if (!open_) log_.warn("no sound: the audio device could not be opened (" + error + "); playing on silently");
  clips_ = std::make_unique<ClipBank>(sounds, kSampleRate, open_, log_);
}

MixerAudio::MixerAudio(const std::filesystem::path& soundsFolder, Log& log)
    : MixerAudio(audio::RecipeBook(soundsFolder, log), log) {}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  clips_.reset();  // its chunks go before the device does
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::attach(World& world) {
  // The lambda holds this, so the world must not ask for clip lengths once this object is gone.
  world.audio().clipLength = [this](std::string_view clip) { return clips_->lengthOf(clip); };
}

void MixerAudio::sync(World& world) {
  if (!open_) return;
  applyGlobal(world);
  uint64_t frame = world.time().frame;
  for (const Component* c : world.components())
    if (auto* source = dynamic_cast<const AudioSource*>(c)) syncSource(*source, frame, paused_);
  stopUnseen(frame);
}

// Music has a volume of its own in SDL_mixer, which the master volume does
// not reach; both follow the global volume.
void MixerAudio::applyGlobal(const World& world) {
  int volume = mixerVolume(world.audio().volume);
  Mix_MasterVolume(volume);
  Mix_VolumeMusic(volume);
  setPaused(world.audio().paused);
}

void MixerAudio::setPaused(bool paused) {
  if (!open_ || paused == paused_) return;
  paused_ = paused;
  if (paused_)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

void MixerAudio::syncSource(const AudioSource& source, uint64_t frame, bool paused) {
  if (source.playCount() > 0 && !clips_->has(source.clip)) return reportMissing(source.clip);
  auto found = voices_.find(source.id());
  bool playing = source.isPlaying();
  if (!playing) {
    if (found != voices_.end() && found->second.channel >= 0) Mix_HaltChannel(found->second.channel);
    if (found != voices_.end()) voices_.erase(found);
    return;
  }
  if (found == voices_.end() || found->second.playCount != source.playCount()) {
    // Returning before seen is updated also means that a voice left from an earlier play is halted
    // and dropped by stopUnseen in this same sync.
    if (paused) return;  // it starts when the game comes back
    Voice& voice = voices_[source.id()];
    if (voice.channel >= 0 && voice.playCount != 0) Mix_HaltChannel(voice.channel);
    start(source, voice);
    // start erases the voice when it gets no channel, which would leave the reference dangling, so
    // the map is asked again.
    found = voices_.find(source.id());
    if (found == voices_.end()) return;
  }
  found->second.seen = frame;
  if (found->second.channel >= 0) Mix_Volume(found->second.channel, mixerVolume(source.volume));
}

// A clip whose samples are not ready yet is tried again next frame.
void MixerAudio::start(const AudioSource& source, Voice& voice) {
  Mix_Chunk* chunk = clips_->chunk(source.clip);
  int channel = chunk ? Mix_PlayChannel(-1, chunk, source.loop ? -1 : 0) : -1;
  if (channel < 0 || channel >= kChannels) {
    voices_.erase(source.id());
    return;
  }
  // The mixer hands out a free channel, and the voice that used it last may still be listed if its
  // clip ended by itself. Setting that voice's channel to -1 keeps a later stop of the old source
  // from halting the new sound. If the old owner is this same source, the assignment to voice
  // below puts the channel back.
  if (auto previous = voices_.find(uint32_t(owner_[channel])); previous != voices_.end()) previous->second.channel = -1;
  owner_[channel] = int(source.id());
  voice = {channel, source.playCount(), 0};
}

void MixerAudio::reportMissing(const std::string& clip) {
  if (missing_.insert(clip).second) log_.error("sound clip \"" + clip + "\" has no recipe in " + folder_);
}

// Sources destroyed or deactivated since the last frame.
void MixerAudio::stopUnseen(uint64_t frame) {
  std::erase_if(voices_, [&](auto& entry) {
    bool gone = entry.second.seen != frame;
    if (gone && entry.second.channel >= 0) Mix_HaltChannel(entry.second.channel);
    return gone;
  });
}

}  // namespace eng::sdl
