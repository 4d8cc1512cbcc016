/*
 * Keeps a material's properties in four lists by kind (floats, colors, vectors, textures) and
 * looks them up by name. The getters and setters work only on properties that exist: a missing
 * name logs a warning, then a getter returns a default and a setter changes nothing. The add
 * methods are the way to create a property, and they overwrite one of the same name in the same
 * list. Cloning builds on the same copying step that can also be used between two existing
 * materials.
 */
#include "platform/render/material.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/field_types.hpp"
#include "platform/core/log.hpp"

namespace sitework::render {

void MaterialFloat::bind(core::ClassBuilder<MaterialFloat>& c) {
  c.field("name", &MaterialFloat::name).field("value", &MaterialFloat::value);
}
void MaterialColor::bind(core::ClassBuilder<MaterialColor>& c) {
  c.field("name", &MaterialColor::name).field("value", &MaterialColor::value);
}
void MaterialVector::bind(core::ClassBuilder<MaterialVector>& c) {
  c.field("name", &MaterialVector::name).field("value", &MaterialVector::value);
}
void MaterialTexture::bind(core::ClassBuilder<MaterialTexture>& c) {
  c.field("name", &MaterialTexture::name)
      .field("texture", &MaterialTexture::texture)
      .field("offset", &MaterialTexture::offset)
      .field("scale", &MaterialTexture::scale);
}

// The registered names are separate strings without the members' trailing underscore, so renaming
// a member does not change the name its field is registered under.
void Material::bind(core::ClassBuilder<Material>& c) {
  c.field("shader", &Material::shader_)
      .field("render_queue", &Material::render_queue_)
      .field("floats", &Material::floats_)
      .field("colors", &Material::colors_)
      .field("vectors", &Material::vectors_)
      .field("textures", &Material::textures_);
}

namespace {
// A linear search where the first match wins. The pointer points into the vector, so it must not
// be kept across anything that adds to or replaces the list.
template <class P>
const P* find_in(const std::vector<P>& list, std::string_view name) {
  for (const P& p : list)
    if (p.name == name) return &p;
  return nullptr;
}
template <class P>
P* find_in(std::vector<P>& list, std::string_view name) {
  for (P& p : list)
    if (p.name == name) return &p;
  return nullptr;
}
// Adds or overwrites, without a warning. The name is moved only after the search has failed, since
// the search still reads it. Only the given list is searched, so a float and a color may share one
// name.
template <class P, class V>
void put(std::vector<P>& list, std::string name, const V& value) {
  if (P* p = find_in(list, name)) {
    p->value = value;
    return;
  }
  P p;
  p.name = std::move(name);
  p.value = value;
  list.push_back(std::move(p));
}
}  // namespace

// Falls back from the name to the path to a fixed text, so warnings and clone names are never
// blank.
std::string Material::display_name() const {
  if (!name().empty()) return name();
  if (!path().empty()) return path();
  return "(material)";
}

void Material::warn_missing(std::string_view name) const {
  core::log_warning(fmt::format("Material \"{}\" has no property \"{}\"", display_name(), name));
}

// Looks through all four lists and stays silent when nothing matches, so it suits testing for a
// property that may be absent. It does not tell which kind was found: a name held only as a color
// gives true here, yet get_float still warns about it.
bool Material::has_property(std::string_view name) const {
  return find_in(floats_, name) || find_in(colors_, name) || find_in(vectors_, name) ||
         find_in(textures_, name);
}

// The list is a parameter, so this const method serves both sides: a getter passes a const list
// and gets a const pointer, a setter passes its own mutable list and gets one it can write
// through.
template <class List>
auto* Material::find_or_warn(List& list, std::string_view name) const {
  auto* p = find_in(list, name);
  if (!p) warn_missing(name);
  return p;
}

float Material::get_float(std::string_view name) const {
  const MaterialFloat* p = find_or_warn(floats_, name);
  return p ? p->value : 0.0f;
}

void Material::set_float(std::string_view name, float value) {
  if (MaterialFloat* p = find_or_warn(floats_, name)) p->value = value;
}

core::Color Material::get_color(std::string_view name) const {
  const MaterialColor* p = find_or_warn(colors_, name);
  return p ? p->value : core::Color{};
}

void Material::set_color(std::string_view name, const core::Color& value) {
  if (MaterialColor* p = find_or_warn(colors_, name)) p->value = value;
}

core::Vec4 Material::get_vector(std::string_view name) const {
  const MaterialVector* p = find_or_warn(vectors_, name);
  return p ? p->value : core::Vec4(0.0f);
}

void Material::set_vector(std::string_view name, const core::Vec4& value) {
  if (MaterialVector* p = find_or_warn(vectors_, name)) p->value = value;
}

// A missing property gives null, after the warning.
Texture* Material::get_texture(std::string_view name) const {
  const MaterialTexture* t = find_or_warn(textures_, name);
  return t ? t->texture.get() : nullptr;
}

void Material::set_texture(std::string_view name, core::Ref<Texture> texture) {
  if (MaterialTexture* t = find_or_warn(textures_, name)) t->texture = texture;
}

core::Vec2 Material::texture_offset(std::string_view name) const {
  const MaterialTexture* t = find_or_warn(textures_, name);
  return t ? t->offset : core::Vec2(0.0f);
}

void Material::set_texture_offset(std::string_view name, core::Vec2 offset) {
  if (MaterialTexture* t = find_or_warn(textures_, name)) t->offset = offset;
}

// The default is 1 where the offset's is 0, so a missing property leaves texture coordinates
// unchanged when they are scaled and shifted by the two.
core::Vec2 Material::texture_scale(std::string_view name) const {
  const MaterialTexture* t = find_or_warn(textures_, name);
  return t ? t->scale : core::Vec2(1.0f);
}

void Material::set_texture_scale(std::string_view name, core::Vec2 scale) {
  if (MaterialTexture* t = find_or_warn(textures_, name)) t->scale = scale;
}

void Material::add_float(std::string name, float value) { put(floats_, std::move(name), value); }
void Material::add_color(std::string name, const core::Color& value) { put(colors_, std::move(name), value); }
void Material::add_vector(std::string name, const core::Vec4& value) {
  put(vectors_, std::move(name), value);
}

// Does the work of put by hand, as a texture entry has three values instead of one. An existing
// entry has its texture, offset and scale all replaced, so an earlier set_texture_offset on it is
// lost.
void Material::add_texture(std::string name, core::Ref<Texture> texture, core::Vec2 offset,
                           core::Vec2 scale) {
  MaterialTexture* t = find_in(textures_, name);
  if (!t) {
    textures_.emplace_back();
    t = &textures_.back();
    t->name = std::move(name);
  }
  t->texture = texture;
  t->offset = offset;
  t->scale = scale;
}

// Replaces the lists whole instead of merging them: a property that only this material had is gone
// afterwards. The shader and the name stay as they were.
void Material::copy_properties_from(const Material& other) {
  if (&other == this) return;
  floats_ = other.floats_;
  colors_ = other.colors_;
  vectors_ = other.vectors_;
  textures_ = other.textures_;
  render_queue_ = other.render_queue_;
}

std::unique_ptr<Material> Material::clone() const {
  auto copy = std::make_unique<Material>();
  // The copy is made directly with make_unique, so its class info is looked up in the registry and
  // set here.
  copy->set_class_info(core::ClassRegistry::instance().find<Material>());
  // A material named "Wood" gives "Wood (Instance)", and cloning that one adds the suffix a second
  // time.
  copy->set_name(display_name() + " (Instance)");
  // Set separately because copy_properties_from leaves the shader alone. A new member of the
  // material has to be copied here or there to reach clones.
  copy->shader_ = shader_;
  copy->copy_properties_from(*this);
  return copy;
}

}  // namespace sitework::render
