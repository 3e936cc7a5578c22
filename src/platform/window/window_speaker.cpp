#include "platform/window/window_speaker.h"

#include <dlfcn.h>

#include "platform/host/loaded_symbol.h"

namespace veldrix::platform::window {

namespace {

constexpr int kWantedRate = 48000;
constexpr Uint16 kBufferSamples = 1024;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Where there is no sound card, ALSA (which SDL loads) writes its complaints to stderr by
// itself, into the terminal the window was started from. A machine without a speaker just
// stays quiet, so the complaints are turned off; SDL still learns that there is no device.
void QuietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  SetHandler set_handler = nullptr;
  if (host::LoadSymbol(alsa, "snd_lib_error_set_handler", set_handler))
    set_handler(&IgnoreAlsaError);
  dlclose(alsa);
}

}  // namespace

WindowSpeaker::~WindowSpeaker() {
  Shutdown();
}

void WindowSpeaker::Callback(void* self, Uint8* stream, int length) {
  auto* speaker = static_cast<WindowSpeaker*>(self);
  std::span<int16_t> samples(reinterpret_cast<int16_t*>(stream),
                             static_cast<size_t>(length) / sizeof(int16_t));
  speaker->wave_->Fill(samples);
  if (speaker->wave_->Finished() && !speaker->finish_reported_) {
    speaker->finish_reported_ = true;
    SDL_Event event{};
    event.type = speaker->finished_event_;
    speaker->session_.sdl().SDL_PushEvent(&event);
  }
}

bool WindowSpeaker::OpenDevice() {
  const SdlLibrary& sdl = session_.sdl();
  if (!audio_started_) {
    QuietAlsa();
    if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audio_started_ = true;
    finished_event_ = sdl.SDL_RegisterEvents(1);
    if (finished_event_ == static_cast<uint32_t>(-1)) return false;
    session_.OnUserEvent(finished_event_, [this] { CloseDeviceIfFinished(); });
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = &WindowSpeaker::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // The rate may differ; the format stays what the wave makes.
  device_ =
      sdl.SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return false;
  sample_rate_ = obtained.freq;
  wave_ = std::make_unique<SquareWave>(sample_rate_);
  finish_reported_ = false;
  return true;
}

void WindowSpeaker::PlayCue(std::span<const Tone> tones) {
  if (!enabled_ || unavailable_ || tones.empty() || !session_.IsOpen()) return;
  const SdlLibrary& sdl = session_.sdl();
  if (device_ == 0) {
    if (!OpenDevice()) {
      unavailable_ = true;
      return;
    }
    wave_->Add(tones);
    sdl.SDL_PauseAudioDevice(device_, 0);
    return;
  }
  sdl.SDL_LockAudioDevice(device_);
  wave_->Add(tones);
  finish_reported_ = false;
  sdl.SDL_UnlockAudioDevice(device_);
}

void WindowSpeaker::CloseDeviceIfFinished() {
  if (device_ == 0) return;
  const SdlLibrary& sdl = session_.sdl();
  sdl.SDL_LockAudioDevice(device_);
  const bool finished = wave_->Finished();
  sdl.SDL_UnlockAudioDevice(device_);
  // A cue added after the event was sent keeps the device open; it sends another.
  if (!finished) return;
  sdl.SDL_CloseAudioDevice(device_);
  device_ = 0;
}

void WindowSpeaker::Shutdown() {
  if (!audio_started_) return;
  const SdlLibrary& sdl = session_.sdl();
  if (device_ != 0) sdl.SDL_CloseAudioDevice(device_);
  device_ = 0;
  sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio_started_ = false;
}

}  // namespace veldrix::platform::window
