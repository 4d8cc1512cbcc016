/*
 * Turns a scene or prefab document into a detached tree of objects in two passes. The first pass
 * walks the document, expands includes, copies prefab templates, makes components and records ids,
 * but only queues the component fields. The second pass reads the queued fields, because a
 * reference may name an object that comes later in the document. One session serves one load and
 * holds the id table, the queue and the included documents the queue points into. Errors are
 * collected instead of stopping the load at the first one, and a single error empties the result.
 */
#include "platform/scene/loader.hpp"

#include <unordered_map>

#include <fmt/format.h>

#include "platform/core/field_types.hpp"
#include "platform/scene/assets.hpp"
#include "platform/scene/content.hpp"
#include "platform/scene/content_reports.hpp"
#include "platform/scene/copy.hpp"
#include "platform/scene/read_session.hpp"

namespace sitework::scene {

using core::ClassInfo;
using core::Component;
using core::GameObject;
using core::Json;
using core::Object;

namespace {

// The scene's own list counts as 0, so a chain of 16 nested includes is read and the 17th is
// refused.
constexpr int kMaxIncludeDepth = 16;
// Objects inside objects, counted across includes and prefab instances. Far above the game's own
// trees; a bound, because building, copying and the life-cycle calls walk a tree by recursion.
constexpr int kMaxObjectDepth = 100;

// How many objects deep the tree below (and with) `object` goes.
int tree_height(const GameObject& object) {
  int below = 0;
  for (std::size_t i = 0; i < object.child_count(); ++i)
    below = std::max(below, tree_height(object.child(i)));
  // The object counts itself: a lone object gives 1, a parent with one child gives 2.
  return below + 1;
}

class SceneSession : public ReadSession {
 public:
  // Scene references are on for prefab files too, since both kinds of file are built by this
  // session; a "ref" there finds objects of the same load.
  SceneSession(core::Engine& engine, Content& content, Assets& assets)
      : ReadSession(assets, /*scene_refs=*/true), engine_(engine), content_(content) {}

  // Builds the objects of a list into `out` (top level) or under `parent`.
  // `includes`: how many includes deep the list is; `level`: how many objects are above its own.
  // `file_roots`: the list is a file's own top level (a scene's, or an included file's).
  void build_list(const Json& list, GameObject* parent, std::vector<std::unique_ptr<GameObject>>* out,
                  const std::string& file, const std::string& parent_path, int includes, int level,
                  bool file_roots);
  // Null means the entry gave no object and the error is already recorded. Every null return comes
  // before an id is registered or fields are queued, so neither table can point at an object that
  // was dropped.
  std::unique_ptr<GameObject> build_object(const Json& entry, const std::string& file,
                                           const std::string& parent_path, int includes, int level);
  // Call it once the whole tree stands; before that, find_by_ref would miss objects not built yet.
  void read_pending();

  // Borrowed from the caller's BuiltTree. It must be set before fields are read, because
  // find_by_ref walks it for references that begin with a slash.
  std::vector<std::unique_ptr<GameObject>>* roots_ = nullptr;

 protected:
  // Adds to the base's forms a path from the roots, such as "/Hall/Door".
  Object* find_by_ref(std::string_view ref) override;

 private:
  // One block of fields waiting for the second pass, with the place to name in its errors.
  struct Pending {
    // Not owned. The tree owns the target on the heap, so handing its unique_ptr to a parent or to
    // the root list leaves this address good.
    Object* target;
    const ClassInfo* info;
    // Points into a parsed document, which therefore has to outlive read_pending.
    const Json* fields;
    std::string file;
    std::string object;
    // The class name as the content wrote it; errors show it in front of the key, as in
    // "Lamp.color".
    std::string field_prefix;
  };

  void register_id(const std::string& id, Object* object, const std::string& file,
                   const std::string& object_path);
  void build_components(const Json& list, GameObject& object, const std::string& file,
                        const std::string& path);
  void apply_pose(const Json& entry, GameObject& object);
  void apply_sets(const Json& sets, GameObject& instance, const std::string& file, const std::string& path);
  // Holds an included document until the session ends, because queued fields point into it. The
  // returned reference is to the document itself and not to the vector's slot, so it stays good
  // when nested includes make docs_ grow.
  const Json& keep(std::shared_ptr<const Json> doc) {
    docs_.push_back(std::move(doc));
    return *docs_.back();
  }

  core::Engine& engine_;
  Content& content_;
  // One table for the file and all its includes, so an id must be unique across them. Ids written
  // inside a prefab's file do not get in here; inner objects of an instance are reached as
  // "id/Child/Path".
  std::unordered_map<std::string, Object*> ids_;
  // Where each id was first given, as "file:object path", for the message about a duplicate.
  std::unordered_map<const Object*, std::string> id_owner_;
  std::vector<Pending> pending_;
  std::vector<std::shared_ptr<const Json>> docs_;
  // Included files that are open now, outermost first. A file leaves the stack when its list is
  // done, so including it twice side by side is not taken for a cycle.
  std::vector<std::string> include_stack_;
};

// A root has no parent path and gets no leading slash: "" and "Hall" give "Hall", then "Hall" and
// "Door" give "Hall/Door".
std::string join_path(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// "include" is not among the keys because build_list handles such entries before build_object sees
// them. Add a key here whenever build_object learns to read a new one, or content that uses it is
// refused.
bool known_object_key(std::string_view key) {
  static constexpr std::string_view kKeys[] = {"name",     "id",       "tag",   "active",
                                               "position", "rotation", "scale", "components",
                                               "children", "prefab",   "set"};
  for (std::string_view k : kKeys)
    if (k == key) return true;
  return false;
}

void SceneSession::register_id(const std::string& id, Object* object, const std::string& file,
                               const std::string& object_path) {
  // On a duplicate, emplace leaves the first object in the table, and its owner text goes into the
  // message.
  auto [it, inserted] = ids_.emplace(id, object);
  if (!inserted) {
    at(file, object_path, "id");
    error(fmt::format("the id \"{}\" is used twice (first by {})", id, id_owner_[it->second]));
    return;
  }
  id_owner_[object] = file + ":" + object_path;
}

// Either `parent` or `out` is set: the top level passes `out`, an object's children pass `parent`,
// and an include hands on whichever it was given. A faulty entry is reported and skipped so that
// its siblings are still checked.
void SceneSession::build_list(const Json& list, GameObject* parent,
                              std::vector<std::unique_ptr<GameObject>>* out, const std::string& file,
                              const std::string& parent_path, int includes, int level, bool file_roots) {
  if (!list.is_array()) {
    at(file, parent_path, "children");
    error("expected a list of objects, found " + core::detail::json_kind(list));
    return;
  }
  for (const Json& entry : list) {
    if (entry.is_object() && entry.contains("include")) {
      at(file, parent_path, "include");
      if (entry.size() != 1) {
        error("an include entry holds only \"include\"");
        continue;
      }
      if (!entry["include"].is_string()) {
        error("expected the included file's path as a string");
        continue;
      }
      const std::string included = entry["include"].get<std::string>();
      if (std::find(include_stack_.begin(), include_stack_.end(), included) != include_stack_.end()) {
        error(fmt::format("\"{}\" includes itself", included));
        continue;
      }
      // Checked before the file is read, so an overlong chain costs no further reading.
      if (includes >= kMaxIncludeDepth) {
        error(fmt::format("\"{}\" is included more than {} files deep", included, kMaxIncludeDepth));
        continue;
      }
      // A missing or refused file is reported here, where the include that names it can be mended.
      const ContentPlace here{file, parent_path, "include"};
      std::shared_ptr<const Json> doc = content_.read(included, errors_, &here);
      if (!doc) continue;
      const Json& kept = keep(std::move(doc));
      if (!kept.is_object() || !kept.contains("objects")) {
        // The fault is in the included file, so the error names that file and not the one that
        // includes it.
        errors_.push_back({included, "", "", "expected an object with \"objects\": [...]"});
        continue;
      }
      include_stack_.push_back(included);
      // The included objects take the place of the include entry: same parent, same path and same
      // `level`. Only the include count goes up, and errors below now name the included file.
      build_list(kept["objects"], parent, out, included, parent_path, includes + 1, level, true);
      include_stack_.pop_back();
      continue;
    }
    std::unique_ptr<GameObject> built = build_object(entry, file, parent_path, includes, level);
    if (!built) continue;
    // The first objects of each file carry its name, for faults found later at run time.
    if (file_roots) engine_.service<ContentSources>().note(*built, file);
    if (parent) {
      engine_.adopt(std::move(built), *parent);
    } else {
      // No parent means the top level, where `out` is set.
      out->push_back(std::move(built));
    }
  }
}

// The order of the steps matters: components come first since one of them may replace the
// transform, then the pose and the sets, which act on the transform that stays, then the children.
// Most faults are only recorded and the object is still returned, so that one load reports as much
// as it can.
std::unique_ptr<GameObject> SceneSession::build_object(const Json& entry, const std::string& file,
                                                       const std::string& parent_path, int includes,
                                                       int level) {
  if (!entry.is_object()) {
    at(file, parent_path, "");
    error("expected an object, found " + core::detail::json_kind(entry));
    return nullptr;
  }
  std::string name = "GameObject";
  if (entry.contains("name")) {
    if (entry["name"].is_string()) {
      name = entry["name"].get<std::string>();
    } else {
      // The name is unreadable, so the error shows "?" in its place; building goes on under the
      // default name.
      at(file, join_path(parent_path, "?"), "name");
      error("expected the name as a string");
    }
  }
  const std::string path = join_path(parent_path, name);
  at(file, path, "");
  for (const auto& [key, value] : entry.items()) {
    if (!known_object_key(key)) {
      at(file, path, key);
      error(fmt::format("unknown key \"{}\"", key));
    }
  }

  std::unique_ptr<GameObject> object;
  if (entry.contains("prefab")) {
    at(file, path, "prefab");
    if (!entry["prefab"].is_string()) {
      error("expected the prefab's path as a string");
      return nullptr;
    }
    const ContentPlace here{file, path, "prefab"};
    // The template belongs to the assets and is only read here; the instance is a copy. `here`
    // lets faults in the prefab point back to this entry.
    GameObject* tmpl = assets_.prefab(entry["prefab"].get<std::string>(), errors_, &here);
    if (!tmpl) return nullptr;
    // `level` objects are already above this one. With 98 above, a prefab 2 deep just fits (100),
    // and one 3 deep is refused.
    if (level + tree_height(*tmpl) > kMaxObjectDepth) {
      error(fmt::format("the prefab's objects would be nested more than {} deep", kMaxObjectDepth));
      return nullptr;
    }
    object = TreeCopy().copy(*tmpl);
    // Without a written name the instance keeps the template's; `name` would only hold the default
    // here.
    if (entry.contains("name")) object->set_name(name);
  } else {
    object = std::make_unique<GameObject>(name);
  }

  if (entry.contains("tag")) {
    at(file, path, "tag");
    if (entry["tag"].is_string()) {
      object->set_tag(entry["tag"].get<std::string>());
    } else {
      error("expected the tag as a string");
    }
  }
  if (entry.contains("active")) {
    at(file, path, "active");
    bool active = true;
    // read_bool reports a wrong type through this session, at the place set above; the flag is
    // then left as it was.
    if (core::detail::read_bool(entry["active"], *this, active)) object->set_active(active);
  }
  if (entry.contains("id")) {
    at(file, path, "id");
    if (entry["id"].is_string() && !entry["id"].get_ref<const std::string&>().empty()) {
      register_id(entry["id"].get<std::string>(), object.get(), file, path);
    } else {
      error("expected the id as a non-empty string");
    }
  }
  if (entry.contains("components")) build_components(entry["components"], *object, file, path);
  // Must run before the children are built: it sets only the field of the error place and relies
  // on file and object still being this entry's.
  apply_pose(entry, *object);
  // Runs after build_components, so a set can reach components added by this entry, and its fields
  // are queued behind theirs and read later.
  if (entry.contains("set")) apply_sets(entry["set"], *object, file, path);
  if (entry.contains("children")) {
    // Levels start at 0, so an object at level 99 is the hundredth in its chain and may not have a
    // "children" key.
    if (level + 1 >= kMaxObjectDepth) {
      at(file, path, "children");
      error(fmt::format("objects are nested more than {} deep", kMaxObjectDepth));
      return object;
    }
    build_list(entry["children"], object.get(), nullptr, file, path, includes, level + 1, false);
  }
  return object;
}

// A key that is absent leaves that part of the pose alone, so a prefab instance keeps the
// template's value. Each read starts from the current value for the same reason.
void SceneSession::apply_pose(const Json& entry, GameObject& object) {
  core::Transform& t = object.transform();
  if (entry.contains("position")) {
    field("position");
    core::Vec3 p = t.local_position();
    core::field_type_of<core::Vec3>().read(&p, entry["position"], *this);
    t.set_local_position(p);
  }
  if (entry.contains("rotation")) {
    field("rotation");
    core::Quat q = t.local_rotation();
    core::field_type_of<core::Quat>().read(&q, entry["rotation"], *this);
    t.set_local_rotation(q);
  }
  if (entry.contains("scale")) {
    field("scale");
    core::Vec3 s = t.local_scale();
    core::field_type_of<core::Vec3>().read(&s, entry["scale"], *this);
    t.set_local_scale(s);
  }
}

// Makes the components and attaches them at once, while their fields wait in pending_. A component
// that cannot be made is reported and skipped; an unknown key is reported but the component is
// still built.
void SceneSession::build_components(const Json& list, GameObject& object, const std::string& file,
                                    const std::string& path) {
  if (!list.is_array()) {
    at(file, path, "components");
    error("expected a list of components, found " + core::detail::json_kind(list));
    return;
  }
  // Tracks only transforms named in this list. The object's initial transform, or the one copied
  // from a prefab, may be replaced once.
  std::optional<std::string> transform_class;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    // The third entry, for example, is reported as "components[2]", and its flag as
    // "components[2].enabled".
    const std::string place = fmt::format("components[{}]", i);
    at(file, path, place);
    if (!entry.is_object() || !entry.contains("class") || !entry["class"].is_string()) {
      error("expected a component as {\"class\": \"Name\", \"fields\": {...}}");
      continue;
    }
    const std::string cls = entry["class"].get<std::string>();
    for (const auto& [key, value] : entry.items()) {
      if (key != "class" && key != "id" && key != "enabled" && key != "fields") {
        at(file, path, place);
        error(fmt::format("unknown key \"{}\" in the {} component", key, cls));
      }
    }
    const ClassInfo* info = core::ClassRegistry::instance().find(cls);
    if (!info || info->kind() != core::ClassKind::Component) {
      at(file, path, place);
      error(info ? fmt::format("\"{}\" is not a component class", cls)
                 : fmt::format("unknown class \"{}\"", cls));
      continue;
    }
    if (!info->can_create()) {
      at(file, path, place);
      error(fmt::format("the class \"{}\" cannot be placed in content", cls));
      continue;
    }
    std::unique_ptr<Object> made = info->create();
    // The cast rests on the kind check above, which let only component classes through.
    auto* component = static_cast<Component*>(made.get());
    Object* target = component;
    if (auto* transform = dynamic_cast<core::Transform*>(component)) {
      // A second one would replace the first, whose fields and id are still to be read into it.
      if (transform_class) {
        at(file, path, place);
        error(fmt::format("the object already has a {} component; an object has one transform",
                          *transform_class));
        // `made` still owns the extra transform here and destroys it.
        continue;
      }
      transform_class = cls;
      // Ownership passes from `made` to the typed pointer on the next line; without the release
      // both would delete the transform.
      made.release();
      object.replace_transform(std::unique_ptr<core::Transform>(transform));
    } else {
      made.release();
      if (entry.contains("enabled")) {
        at(file, path, place + ".enabled");
        bool enabled = true;
        if (core::detail::read_bool(entry["enabled"], *this, enabled)) component->set_enabled(enabled);
      }
      object.add_component(std::unique_ptr<Component>(component));
    }
    if (entry.contains("id")) {
      at(file, path, place + ".id");
      if (entry["id"].is_string() && !entry["id"].get_ref<const std::string&>().empty()) {
        register_id(entry["id"].get<std::string>(), target, file, path);
      } else {
        error("expected the id as a non-empty string");
      }
    }
    // The fields' address stays good because the document is const and kept until the session
    // ends.
    if (entry.contains("fields")) pending_.push_back({target, info, &entry["fields"], file, path, cls});
  }
}

// Queues changes to components that already exist on the instance or on an object below it; it
// adds neither objects nor components.
void SceneSession::apply_sets(const Json& sets, GameObject& instance, const std::string& file,
                              const std::string& path) {
  at(file, path, "set");
  if (!sets.is_array()) {
    error("expected a list of {\"path\": ..., \"class\": ..., \"fields\": {...}}");
    return;
  }
  for (const Json& s : sets) {
    at(file, path, "set");
    if (!s.is_object() || !s.contains("class") || !s["class"].is_string() || !s.contains("fields")) {
      error("expected {\"path\": \"Child/Path\", \"class\": \"Name\", \"fields\": {...}}");
      continue;
    }
    const std::string sub = s.contains("path") && s["path"].is_string() ? s["path"].get<std::string>() : "";
    // No path means the instance itself.
    GameObject* target = sub.empty() ? &instance : instance.find_child(sub);
    if (!target) {
      error(fmt::format("the prefab has no object \"{}\"", sub));
      continue;
    }
    const std::string cls = s["class"].get<std::string>();
    const ClassInfo* info = core::ClassRegistry::instance().find(cls);
    Object* component = nullptr;
    if (info) {
      // The transform is tested separately from the component search. is_a lets the content name a
      // base class of the transform's real class.
      if (target->transform().class_info() && target->transform().class_info()->is_a(*info)) {
        component = &target->transform();
      } else {
        component = core::find_component_of_class(*target, *info);
      }
    }
    if (!component) {
      error(fmt::format("the object \"{}\" has no {} component", sub.empty() ? instance.name() : sub, cls));
      continue;
    }
    // Uses the component's own class and not the one named, so a set that names a base class can
    // still reach fields of the derived one. Errors keep the name the content used.
    pending_.push_back({component, component->class_info(), &s["fields"], file, join_path(path, sub), cls});
  }
}

// Returns null for whatever it cannot find; the caller words the error.
Object* SceneSession::find_by_ref(std::string_view ref) {
  if (!ref.empty() && ref.front() == '/') {
    // A path of names from the roots of the scene.
    ref.remove_prefix(1);
    // For "Hall/Door/Handle", `first` is "Hall" and the rest, "Door/Handle", is looked up below
    // that root.
    const std::size_t slash = ref.find('/');
    const std::string_view first = ref.substr(0, slash);
    for (const auto& root : *roots_) {
      // Several roots may share a name. When the first one lacks the child, the loop goes on to
      // the next.
      if (root->name() != first) continue;
      if (slash == std::string_view::npos) return root.get();
      if (GameObject* hit = root->find_child(ref.substr(slash + 1))) return hit;
    }
    return nullptr;
  }
  // The text before the first slash is the id and the rest a child path, so "door/Handle" finds
  // the object with id "door" and then its child.
  const std::size_t slash = ref.find('/');
  auto it = ids_.find(std::string(ref.substr(0, slash)));
  if (it == ids_.end()) return nullptr;
  if (slash == std::string_view::npos) return it->second;
  // An id may also belong to a component, which has no children, so a path after it gives null.
  auto* go = dynamic_cast<GameObject*>(it->second);
  return go ? go->find_child(ref.substr(slash + 1)) : nullptr;
}

void SceneSession::read_pending() {
  for (const Pending& p : pending_) {
    if (!p.fields->is_object()) {
      at(p.file, p.object, p.field_prefix);
      error("expected the fields as an object");
      continue;
    }
    read_fields(*p.info, *p.target, *p.fields, p.file, p.object, p.field_prefix);
  }
}

}  // namespace

namespace {

// Reads one file and builds its objects; `build` checks the document's shape and builds the roots.
// Nothing is kept when anything in the tree was wrong.
template <class Build>
BuiltTree build_tree(core::Engine& engine, std::string_view path, const ContentPlace* from, Build build) {
  // Document and shape errors go straight into `out`, while those found during building gather in
  // the session until they are joined below.
  BuiltTree out;
  Content& content = engine.service<Content>();
  Assets& assets = engine.service<Assets>();
  SceneSession session(engine, content, assets);
  session.roots_ = &out.roots;
  // Held to the end of the function, because the queue points into this document too.
  std::shared_ptr<const Json> doc = content.read(path, out.errors, from);
  if (!doc) return out;
  const std::string file(path);
  // The shape was wrong: `build` has put the error in `out` and built nothing.
  if (!build(session, *doc, file, out)) return out;
  session.read_pending();
  out.errors.insert(out.errors.end(), session.errors().begin(), session.errors().end());
  // Runs after the errors are joined, so a fault from either list drops every root.
  if (!out.errors.empty()) out.roots.clear();
  return out;
}

}  // namespace

BuiltTree Loader::build_scene(std::string_view path) {
  return build_tree(engine_, path, nullptr,
                    [](SceneSession& session, const Json& doc, const std::string& file, BuiltTree& out) {
                      if (!doc.is_object() || !doc.contains("objects")) {
                        out.errors.push_back({file, "", "", "expected a scene as {\"objects\": [...]}"});
                        return false;
                      }
                      // Unknown keys do not stop the build, so faults among the objects show up in
                      // the same run; the load still fails.
                      for (const auto& [key, value] : doc.items()) {
                        if (key != "objects")
                          out.errors.push_back({file, "", "", fmt::format("unknown key \"{}\"", key)});
                      }
                      session.build_list(doc["objects"], nullptr, &out.roots, file, "", 0, 0, true);
                      return true;
                    });
}

BuiltTree Loader::build_prefab(std::string_view path, const ContentPlace* from) {
  return build_tree(engine_, path, from,
                    [](SceneSession& session, const Json& doc, const std::string& file, BuiltTree& out) {
                      if (!doc.is_object() || !doc.contains("object") || doc.size() != 1) {
                        out.errors.push_back({file, "", "", "expected a prefab as {\"object\": {...}}"});
                        return false;
                      }
                      // The root goes directly to build_object, so a prefab's root cannot be an
                      // include entry.
                      if (auto root = session.build_object(doc["object"], file, "", 0, 0))
                        out.roots.push_back(std::move(root));
                      // True even when no root was built: the reason lies in the session's errors,
                      // which build_tree copies only after a true result.
                      return true;
                    });
}

}  // namespace sitework::scene
