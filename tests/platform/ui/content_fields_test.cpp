/*
 * Reads JSON content into live objects through their registered field descriptions and checks the
 * result with ordinary getters. For each JSON member the helper finds the field by name, locates
 * it inside the object and lets the field's type parse the value. References go through a context
 * that maps ids to objects and collects errors. The button test covers bindings and rectangles;
 * the controller test also shows that reading and consistency checking are separate steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/anim/anim_classes.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/core/field_types.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_tree.hpp"

namespace sitework::ui {
namespace {

// Reads fields as the scene loader does, with references looked up in a table of ids.
class TableContext : public core::ReadContext {
 public:
  std::map<std::string, core::Object*> ids;
  std::vector<std::string> errors;
  void error(std::string message) override { errors.push_back(std::move(message)); }
  // A JSON null and an unknown id both give a null reference, and neither records an error. A test
  // that expects a link must therefore check the pointer as well as the error list.
  core::Object* resolve(const core::Json& value, const core::RefTarget& target) override {
    if (value.is_null()) return nullptr;
    auto it = ids.find(value.at("ref").get<std::string>());
    if (it == ids.end()) return nullptr;
    // Ids name game objects, but a field may want something found on one, such as a component. In
    // that case from_object makes the step; without it the object itself is the result.
    if (auto* go = dynamic_cast<core::GameObject*>(it->second); go && target.from_object)
      return target.from_object(*go);
    return it->second;
  }
  void push_path(std::string) override {}
  void pop_path() override {}
};

// The ASSERT macros return from this helper alone, so the calling test carries on after a failure.
// An unknown field name also leaves the remaining members unread.
void read_fields(core::Object& object, const core::Json& fields, TableContext& ctx) {
  const core::ClassInfo* info = object.class_info();
  ASSERT_NE(info, nullptr);
  for (const auto& [name, value] : fields.items()) {
    const core::FieldInfo* f = info->find_field(name);
    ASSERT_NE(f, nullptr) << info->name() << " has no field " << name;
    f->type->read(f->in(object), value, ctx);
  }
}

TEST(ContentFields, ButtonBindingsAndRectanglesReadFromContent) {
  register_ui_classes();
  core::Engine engine;
  core::GameObject& canvas = testing::canvas_object();
  Button& button = testing::button_object("Level5", canvas);
  core::GameObject& screen = core::GameObject::create("Screen");
  TableContext ctx;
  // References are resolved while the fields are read, so the id must be in the table beforehand.
  ctx.ids["levelselection"] = &screen;
  // The class and method stay plain text in the binding. Nothing in this test registers
  // Level_Selection, and reading it still reports no error.
  read_fields(button, core::Json::parse(R"({
      "interactable": false,
      "on_click": [{"target": {"ref": "levelselection"}, "component": "Level_Selection", "method": "levels",
                    "argument": 5}]})"),
              ctx);
  read_fields(*rect_transform_of(button.game_object()), core::Json::parse(R"({
      "anchor_min": [0, 1], "anchor_max": [0, 1], "pivot": [0, 1],
      "anchored_position": [20, -20], "size_delta": [160, 90]})"),
              ctx);
  EXPECT_TRUE(ctx.errors.empty());
  EXPECT_FALSE(button.interactable());
  ASSERT_EQ(button.bindings().size(), 1u);
  EXPECT_EQ(button.bindings()[0].target.get(), &screen);
  EXPECT_EQ(button.bindings()[0].method, "levels");
  EXPECT_EQ(button.bindings()[0].argument, 5);
  const RectTransform& rt = *rect_transform_of(button.game_object());
  EXPECT_EQ(rt.anchored_position(), core::Vec2(20, -20));
  // Both anchors are the same point, so the anchors add nothing and the size equals size_delta.
  EXPECT_EQ(rt.size(), core::Vec2(160, 90));
}

TEST(ContentFields, AnimatorControllerReadsFromContent) {
  anim::register_anim_classes();
  anim::AnimatorController controller;
  // The controller is created directly here, so its class info is set by hand. read_fields stops
  // at its first assertion when that is null.
  controller.set_class_info(core::ClassRegistry::instance().find<anim::AnimatorController>());
  TableContext ctx;
  read_fields(controller, core::Json::parse(R"({
      "parameters": [{"name": "Direction", "type": "Float", "default_value": 1}],
      "default_state": "Loader_Arm",
      "states": [{"name": "Loader_Arm", "length": 2.5, "speed_parameter": "Direction",
                  "events": [{"time": 1, "method": "Success_Condition"}],
                  "tracks": [{"path": "Arm", "property": "LocalEulerAngles", "times": [0, 1],
                              "values": [[0, 0, 0], [-40, 0, 0]]}]},
                 {"name": "Idle", "loop": true}],
      "transitions": [{"from": "Loader_Arm", "to": "Idle", "has_exit_time": true}]})"),
              ctx);
  EXPECT_TRUE(ctx.errors.empty());
  // check() returns an empty string when the controller is consistent, otherwise a message naming
  // the problem.
  EXPECT_EQ(controller.check(), "");
  EXPECT_EQ(controller.default_state_index(), 0);
  ASSERT_EQ(controller.states().size(), 2u);
  EXPECT_FLOAT_EQ(controller.states()[0].length, 2.5f);
  EXPECT_EQ(controller.states()[0].tracks[0].property, anim::TrackProperty::LocalEulerAngles);
  EXPECT_TRUE(controller.states()[1].loop);

  // The second read touches just the field present in the JSON and keeps the two states. A name
  // that matches neither of them is accepted by the reader; check() is what finds it.
  read_fields(controller, core::Json::parse(R"({"default_state": "Sand 0"})"), ctx);
  EXPECT_EQ(controller.check(), "default state \"Sand 0\" does not exist");
}

}  // namespace
}  // namespace sitework::ui
