#pragma once

#include "platform/core/asset.hpp"
#include "platform/core/class_registry.hpp"

namespace sitework::audio {

// A sound asset; headless, only its length in seconds matters.
class AudioClip : public core::Asset {
 public:
  float length() const { return length_; }
  void set_length(float seconds) { length_ = seconds; }

  static void bind(core::ClassBuilder<AudioClip>& c);

 private:
  float length_ = 1.0f;
};

}  // namespace sitework::audio
