/*
 * Moves the main texture of a renderer's material to make a surface seem to run. Arrow_Offset
 * works out its offset afresh from the game time in every frame, while Wateroffset resets its
 * offset at the start and then adds a small step in a repeating call. Both get the material
 * through one helper that reports when it is missing.
 */
#include "tasks/texture_scrollers.hpp"

#include "platform/core/time.hpp"
#include "platform/render/material.hpp"
#include "platform/scene/content_reports.hpp"

namespace sitework::game {

namespace {

// The renderer's own material, or null after one content report naming the field.
render::Material* material_of(const core::Component& owner, render::Renderer* renderer, const char* field) {
  render::Material* material = renderer ? renderer->material() : nullptr;
  if (!material)
    scene::report_content_problem(owner.game_object(), field,
                                  renderer ? "the renderer has no material" : "has no renderer");
  return material;
}

}  // namespace

void Arrow_Offset::bind(core::ClassBuilder<Arrow_Offset>& c) {
  c.field("scrollSpeed", &Arrow_Offset::scrollSpeed).field("rend", &Arrow_Offset::rend);
}

// Replaces whatever the content set in the field with the renderer on this same object.
void Arrow_Offset::on_start() { rend = get_component<render::Renderer>(); }

void Arrow_Offset::on_update() {
  // The offset follows from the time alone, so frame length adds no error: at 4 s with a speed of
  // -0.5 it is -2.
  if (render::Material* material = material_of(*this, rend.get(), "Arrow_Offset.rend"))
    material->set_texture_offset(render::Material::kMainTexture, {core::Time::time() * scrollSpeed, 0.0f});
}

void Wateroffset::bind(core::ClassBuilder<Wateroffset>& c) {
  c.field("animateval", &Wateroffset::animateval);
  c.method("ResetOffset", &Wateroffset::ResetOffset).method("OffSetMove", &Wateroffset::OffSetMove);
}

render::Material* Wateroffset::own_material() {
  return material_of(*this, get_component<render::MeshRenderer>(), "Wateroffset.MeshRenderer");
}

void Wateroffset::on_start() {
  ResetOffset();
  invoke_repeating("OffSetMove", 0.1f, 0.01f);
}

void Wateroffset::ResetOffset() {
  if (render::Material* material = own_material()) material->set_main_texture_offset({0.0f, 0.0f});
}

void Wateroffset::OffSetMove() {
  render::Material* material = own_material();
  if (!material) return;
  core::Vec2 offset = material->main_texture_offset();
  // With animateval 5 each call adds 0.05, and a hundred calls a second make that 5 per second.
  offset.x += animateval * 0.01f;
  material->set_main_texture_offset(offset);
}

}  // namespace sitework::game
