/*
 * Turns a JSON content file into the list of scenes and looks scenes up in it by build index or by
 * name. The document comes from Content, and faults found in its "scenes" array are gathered in
 * the caller's error list. A list is returned only when the read added no error, so a caller never
 * gets part of one. A scene's build index is its position in that array.
 */
#include "platform/scene/build_list.hpp"

#include <fmt/format.h>

#include "platform/scene/content.hpp"

namespace sitework::scene {

std::optional<BuildList> BuildList::read(const Content& content, ContentErrors& errors,
                                         std::string_view file) {
  std::shared_ptr<const Json> doc = content.read(file, errors);
  if (!doc) return std::nullopt;
  const std::string name(file);
  if (!doc->is_object() || !doc->contains("scenes") || !(*doc)["scenes"].is_array()) {
    errors.push_back({name, "", "", "expected {\"scenes\": [{\"name\": ..., \"file\": ...}, ...]}"});
    return std::nullopt;
  }
  std::vector<BuildEntry> entries;
  const Json& scenes = (*doc)["scenes"];
  // The caller's list may already hold errors from other files, so success is judged by whether it
  // grew, not by whether it is empty. A faulty entry is skipped and the next ones are still
  // checked, so one read names the faults of several entries.
  const std::size_t before = errors.size();
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    const Json& s = scenes[i];
    const std::string place = fmt::format("scenes[{}]", i);
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("file") ||
        !s["file"].is_string()) {
      errors.push_back({name, place, "", "expected {\"name\": \"Scene\", \"file\": \"scenes/scene.json\"}"});
      continue;
    }
    BuildEntry e{s["name"].get<std::string>(), s["file"].get<std::string>(), 0};
    if (s.contains("variants")) {
      const Json& variants = s["variants"];
      // Bounded: `sitework validate` loads the scene once per variant.
      if (!variants.is_number_integer() || variants.get<std::int64_t>() < 0 ||
          variants.get<std::int64_t>() > BuildEntry::kMaxVariants) {
        errors.push_back(
            {name, e.name, "variants",
             fmt::format("expected a whole number of variants from 0 to {}", BuildEntry::kMaxVariants)});
        continue;
      }
      e.variants = variants.get<int>();
    }
    // Names have to be unique because index_of stops at the first match.
    for (const BuildEntry& other : entries) {
      if (other.name == e.name) errors.push_back({name, e.name, "name", "the scene is listed twice"});
    }
    entries.push_back(std::move(e));
  }
  if (errors.size() != before) return std::nullopt;
  return BuildList(std::move(entries));
}

// With three entries, 0 to 2 give an entry, while -1 and 3 give null.
const BuildEntry* BuildList::at(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) return nullptr;
  return &entries_[static_cast<std::size_t>(index)];
}

int BuildList::index_of(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace sitework::scene
