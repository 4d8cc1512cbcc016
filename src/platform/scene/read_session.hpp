#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/field_types.hpp"
#include "platform/scene/content_error.hpp"

namespace sitework::scene {

class Assets;

// Reading fields out of one content file: keeps the place being read for error messages and
// resolves references to assets and prefabs (and, in scenes, to objects of the same load).
class ReadSession : public core::ReadContext {
 public:
  ReadSession(Assets& assets, bool scene_refs) : assets_(assets), scene_refs_(scene_refs) {}

  void at(std::string file, std::string object, std::string field) {
    file_ = std::move(file);
    object_ = std::move(object);
    field_ = std::move(field);
    parts_.clear();
  }
  void field(std::string field) {
    field_ = std::move(field);
    parts_.clear();
  }

  void error(std::string message) override;
  core::Object* resolve(const core::Json& value, const core::RefTarget& target) override;
  void push_path(std::string part) override { parts_.push_back(std::move(part)); }
  void pop_path() override {
    if (!parts_.empty()) parts_.pop_back();
  }

  // Reads each key of `fields` into the field of that name on `target`, reporting the place of each
  // key as `prefix.key`; a key the class has no field for is reported and skipped.
  void read_fields(const core::ClassInfo& info, core::Object& target, const core::Json& fields,
                   const std::string& file, const std::string& object, const std::string& prefix);

  const ContentErrors& errors() const { return errors_; }
  // The file, object and field being read.
  ContentPlace place() const;

 protected:
  // An object or component of this load by "id" or "id/Child/Path"; null when there is none.
  virtual core::Object* find_by_ref(std::string_view) { return nullptr; }

  Assets& assets_;
  ContentErrors errors_;

 private:
  core::Object* pick(core::Object* found, const std::string& what, const core::RefTarget& target);

  bool scene_refs_;
  std::string file_;
  std::string object_;
  std::string field_;
  std::vector<std::string> parts_;
};

}  // namespace sitework::scene
