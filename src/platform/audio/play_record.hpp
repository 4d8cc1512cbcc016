#pragma once

#include <cstdint>
#include <string>

namespace sitework::audio {

// One start of a sound, as tests and the host read them.
struct PlayRecord {
  enum class Kind { Play, OneShot, OnEnable };
  Kind kind = Kind::Play;
  std::string source;  // the source object's path
  std::string clip;
  float volume = 1.0f;  // the source's volume times the one-shot's scale
  bool audible = true;  // whether it could be heard as it started
  std::int64_t frame = 0;
  std::int64_t unscaled_us = 0;
};

}  // namespace sitework::audio
