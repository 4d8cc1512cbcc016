#pragma once

#include <string>

#include "platform/core/object.hpp"

namespace sitework::core {

// A content asset (material, mesh, clip, sprite, animation controller, data asset). Assets are
// loaded once per run from their files and shared: a change made to one at run time is seen by
// everything that refers to it, until the run ends.
class Asset : public Object {
 public:
  // Where it was loaded from ("assets/materials/road.json" or "assets/materials.json#road"); empty
  // for an asset made at run time.
  const std::string& path() const { return path_; }
  void set_path(std::string path) { path_ = std::move(path); }

  // Called once all of its fields have been read from content; a non-empty answer says what is
  // wrong with them, and the load fails with that message.
  virtual std::string on_loaded() { return {}; }

 private:
  std::string path_;
};

}  // namespace sitework::core
