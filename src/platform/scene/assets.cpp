/*
 * Loads assets and prefabs on demand and caches each under its reference, so repeated requests
 * return the same object. Reading an asset's fields can lead back into this class for the assets
 * it refers to. loading_ holds the references being read at that moment, which exposes cycles and
 * limits the depth for assets and prefabs together. Failures add to the caller's error list,
 * return null and are not cached, so a later call tries again.
 */
#include "platform/scene/assets.hpp"

#include <fmt/format.h>

#include "platform/core/class_registry.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/loader.hpp"
#include "platform/scene/read_session.hpp"

namespace sitework::scene {

using core::Asset;
using core::ClassInfo;
using core::Json;

Assets::~Assets() = default;

namespace {
// Reported where the last link of the chain is named, or else at the file it names.
ContentError too_deep(const ContentPlace* from, const ContentPlace& target) {
  const ContentPlace& at = from ? *from : target;
  return {at.file, at.object, at.field,
          fmt::format("prefabs and assets refer to further ones more than {} deep", Assets::kMaxLoadDepth)};
}

// "ui/star.asset.json" gives "star". Without a slash, rfind returns npos, and adding 1 wraps it to
// 0, the start of the string.
std::string stem_of(std::string_view file) {
  std::string_view name = file.substr(file.rfind('/') + 1);
  return std::string(name.substr(0, name.find('.')));
}
}  // namespace

Asset* Assets::load(std::string_view ref, ContentErrors& errors, const ContentPlace* from) {
  const std::string key(ref);
  if (auto it = assets_.find(key); it != assets_.end()) return it->second.get();

  const std::size_t hash = ref.find('#');
  const std::string file(ref.substr(0, hash));
  const std::string id = hash == std::string_view::npos ? "" : std::string(ref.substr(hash + 1));
  // An asset enters the cache only when complete, so if A refers to B and B to A, the second
  // request for A misses the cache and is caught here.
  if (loading_.contains(key)) {
    errors.push_back({file, id, "", "the asset refers back to itself"});
    return nullptr;
  }
  if (loading_.size() >= kMaxLoadDepth) {
    errors.push_back(too_deep(from, {file, id, ""}));
    return nullptr;
  }
  // entry points into this document, so doc must be held until the fields are read.
  std::shared_ptr<const Json> doc = engine_.service<Content>().read(file, errors, from);
  if (!doc) return nullptr;

  const Json* entry = nullptr;
  if (id.empty()) {
    if (!doc->is_object() || !doc->contains("class")) {
      errors.push_back({file, "", "",
                        doc->is_object() && doc->contains("assets")
                            ? "this file holds several assets: refer to one as \"file#id\""
                            : "expected an asset as {\"class\": \"Name\", \"fields\": {...}}"});
      return nullptr;
    }
    entry = &*doc;
  } else {
    if (!doc->is_object() || !doc->contains("assets") || !(*doc)["assets"].is_array()) {
      errors.push_back(
          {file, id, "", "expected {\"assets\": [{\"id\": ..., \"class\": ..., \"fields\": {...}}]}"});
      return nullptr;
    }
    for (const Json& a : (*doc)["assets"]) {
      // The search does not stop at a match, so the last of several entries with the same id is
      // used.
      if (a.is_object() && a.contains("id") && a["id"] == id) entry = &a;
    }
    if (!entry) {
      errors.push_back({file, id, "", fmt::format("the file has no asset with the id \"{}\"", id)});
      return nullptr;
    }
  }

  ReadSession session(*this, /*scene_refs=*/false);
  session.at(file, id, "class");
  // Looked up, not indexed: an entry of a list found by its id need not have a class at all.
  const auto cls = entry->find("class");
  const ClassInfo* info = cls != entry->end() && cls->is_string()
                              ? core::ClassRegistry::instance().find(cls->get<std::string>())
                              : nullptr;
  if (!info || info->kind() != core::ClassKind::Asset || !info->can_create()) {
    session.error(cls == entry->end() ? std::string("the asset names no class")
                                      : fmt::format("unknown asset class {}", cls->dump()));
    errors.insert(errors.end(), session.errors().begin(), session.errors().end());
    return nullptr;
  }
  std::unique_ptr<core::Object> made = info->create();
  // For a moment two pointers hold the same object. If the cast fails, made still deletes it; if
  // it succeeds, made has to let go or the object would be deleted twice.
  std::unique_ptr<Asset> asset(dynamic_cast<Asset*>(made.get()));
  if (!asset) {
    session.error(fmt::format("the class \"{}\" is not an asset", info->name()));
    errors.insert(errors.end(), session.errors().begin(), session.errors().end());
    return nullptr;
  }
  made.release();
  asset->set_path(key);
  // A default name, replaced below if the entry has a string under "name". A "name" of another
  // type is reported as an unknown key.
  asset->set_name(id.empty() ? stem_of(file) : id);

  // Marked only around the loop, since read_fields is where nested loads start.
  loading_.insert(key);
  for (const auto& [name, value] : entry->items()) {
    if (name == "class" || name == "id") continue;
    if (name == "name" && value.is_string()) {
      asset->set_name(value.get<std::string>());
      continue;
    }
    if (name != "fields") {
      session.at(file, id, name);
      session.error(fmt::format("unknown key \"{}\"", name));
      // Reading goes on after an error so that one load reports as many problems as it can.
      continue;
    }
    if (!value.is_object()) {
      session.at(file, id, "fields");
      session.error("expected the fields as an object");
      continue;
    }
    session.read_fields(*info, *asset, value, file, id, info->name());
  }
  loading_.erase(key);

  if (!session.errors().empty()) {
    errors.insert(errors.end(), session.errors().begin(), session.errors().end());
    return nullptr;
  }
  // Runs only after every field was read without error, so the asset can check itself as a whole;
  // Mesh tests its indices here.
  if (std::string problem = asset->on_loaded(); !problem.empty()) {
    errors.push_back({file, id, info->name(), problem});
    return nullptr;
  }
  Asset* raw = asset.get();
  assets_.emplace(key, std::move(asset));
  return raw;
}

core::GameObject* Assets::prefab(std::string_view path, ContentErrors& errors, const ContentPlace* from) {
  const std::string key(path);
  if (auto it = prefabs_.find(key); it != prefabs_.end()) return it->second.get();
  if (loading_.contains(key)) {
    errors.push_back({key, "", "", "the prefab contains itself"});
    return nullptr;
  }
  if (loading_.size() >= kMaxLoadDepth) {
    errors.push_back(too_deep(from, {key, "", ""}));
    return nullptr;
  }
  // The key must be in place before the build, so that a prefab nested in itself is noticed, and
  // must come out on failure too, or later requests would be taken for a cycle.
  loading_.insert(key);
  BuiltTree built = Loader(engine_).build_prefab(path, from);
  loading_.erase(key);
  if (!built.ok()) {
    errors.insert(errors.end(), built.errors.begin(), built.errors.end());
    return nullptr;
  }
  // The caller gets the cached object itself, not a copy; the cache keeps ownership.
  core::GameObject* raw = built.roots.front().get();
  prefabs_.emplace(key, std::move(built.roots.front()));
  return raw;
}

}  // namespace sitework::scene
