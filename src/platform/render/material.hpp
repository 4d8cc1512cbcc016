#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/class_registry.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/render/texture.hpp"

namespace sitework::render {

// Named material properties as content lists them.
struct MaterialFloat {
  std::string name;
  float value = 0.0f;
  static void bind(core::ClassBuilder<MaterialFloat>& c);
};
struct MaterialColor {
  std::string name;
  core::Color value;
  static void bind(core::ClassBuilder<MaterialColor>& c);
};
struct MaterialVector {
  std::string name;
  core::Vec4 value{0.0f};
  static void bind(core::ClassBuilder<MaterialVector>& c);
};
struct MaterialTexture {
  std::string name;
  core::Ref<Texture> texture;
  core::Vec2 offset{0.0f};
  core::Vec2 scale{1.0f};
  static void bind(core::ClassBuilder<MaterialTexture>& c);
};

// A material: a shader name and its named properties. A material asset is shared by every renderer
// that uses it; a renderer's own copy (Renderer::material) is a separate material from then on.
// Reading or writing a property the material does not have logs a warning and changes nothing.
class Material : public core::Asset {
 public:
  static constexpr std::string_view kMainTexture = "_MainTex";
  static constexpr std::string_view kMainColor = "_Color";

  const std::string& shader() const { return shader_; }
  void set_shader(std::string shader) { shader_ = std::move(shader); }
  int render_queue() const { return render_queue_; }
  void set_render_queue(int queue) { render_queue_ = queue; }

  bool has_property(std::string_view name) const;

  float get_float(std::string_view name) const;
  void set_float(std::string_view name, float value);
  core::Color get_color(std::string_view name) const;
  void set_color(std::string_view name, const core::Color& value);
  core::Vec4 get_vector(std::string_view name) const;
  void set_vector(std::string_view name, const core::Vec4& value);
  Texture* get_texture(std::string_view name) const;
  void set_texture(std::string_view name, core::Ref<Texture> texture);
  core::Vec2 texture_offset(std::string_view name) const;
  void set_texture_offset(std::string_view name, core::Vec2 offset);
  core::Vec2 texture_scale(std::string_view name) const;
  void set_texture_scale(std::string_view name, core::Vec2 scale);

  core::Color color() const { return get_color(kMainColor); }
  void set_color(const core::Color& value) { set_color(kMainColor, value); }
  core::Vec2 main_texture_offset() const { return texture_offset(kMainTexture); }
  void set_main_texture_offset(core::Vec2 offset) { set_texture_offset(kMainTexture, offset); }

  // Adds a property (or overwrites one of the same name); for materials built in code.
  void add_float(std::string name, float value);
  void add_color(std::string name, const core::Color& value);
  void add_vector(std::string name, const core::Vec4& value);
  void add_texture(std::string name, core::Ref<Texture> texture, core::Vec2 offset = core::Vec2(0.0f),
                   core::Vec2 scale = core::Vec2(1.0f));

  // Takes over every property of the other material: afterwards it has exactly the other's
  // properties and values. The shader stays.
  void copy_properties_from(const Material& other);
  // A new material with the same shader and properties, named "<name> (Instance)".
  std::unique_ptr<Material> clone() const;

  // A name for messages: the object name, else the path it was loaded from.
  std::string display_name() const;

  const std::vector<MaterialFloat>& floats() const { return floats_; }
  const std::vector<MaterialColor>& colors() const { return colors_; }
  const std::vector<MaterialVector>& vectors() const { return vectors_; }
  const std::vector<MaterialTexture>& textures() const { return textures_; }

  static void bind(core::ClassBuilder<Material>& c);

 private:
  void warn_missing(std::string_view name) const;
  // The property of that name in one of the lists; null, after the warning, when there is none.
  template <class List>
  auto* find_or_warn(List& list, std::string_view name) const;

  std::string shader_;
  int render_queue_ = 2000;
  std::vector<MaterialFloat> floats_;
  std::vector<MaterialColor> colors_;
  std::vector<MaterialVector> vectors_;
  std::vector<MaterialTexture> textures_;
};

}  // namespace sitework::render
