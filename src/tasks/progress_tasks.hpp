#pragma once

#include <string_view>

#include "platform/core/class_registry.hpp"
#include "tasks/percent_task.hpp"

namespace sitework::game {

// Stones pushed into a zone. Each counts once (it is untagged); from 90 % the site worker's
// picture shows and the level ends 3 s later, and driving in yourself ends it at once. At content
// index 8 the loader is moved on to its next working place as the stones come in.
class Level9StoneCalculate : public PercentTask {
 public:
  core::Ref<ui::Image> Fill_Image;
  core::Ref<core::GameObject> Percent_Image;
  core::Ref<core::GameObject> Girl_Image;
  core::Ref<core::GameObject> Loader;
  core::Ref<core::GameObject> Loader_Pos;
  core::Ref<core::GameObject> Loader_Pos2;

  Level9StoneCalculate() : PercentTask(20.0f) {}
  static void bind(core::ClassBuilder<Level9StoneCalculate>& c);

  void check_content() const override;
  void on_start() override;
  void on_trigger_enter(physics::Collider& other) override;

  void Success();
};

// Road marks rolled over by the road roller: each mark changes its look and counts once. Levels
// differ in which effect shows, whether the panel shows, which total counts and whether reaching
// 100 % ends the level.
class RoadRollerDust : public PercentTask {
 public:
  float Total_Count2 = 0.0f;
  core::Ref<ui::Image> Fill_Image;
  core::Ref<core::GameObject> Percent_image;
  core::Ref<core::GameObject> Particles_New;
  core::Ref<core::GameObject> Particles2;

  RoadRollerDust() : PercentTask(0.0f) {}
  static void bind(core::ClassBuilder<RoadRollerDust>& c);

  std::string_view fire_tag() const override { return "InterActObject"; }
  void check_content() const override;
  void on_start() override;
  void on_trigger_enter(physics::Collider& other) override;

  void Success();

 private:
  float total() const;
};

// Stones drilled into the road by the excavator's drill: a stone sinks 0.5 at each touch and
// counts at its first. From 90 % the orbiting camera takes over and the level ends 5 s later.
class Road_Drill : public PercentTask {
 public:
  core::Ref<ui::Image> Fill_Image;
  core::Ref<core::GameObject> Percnt_text;
  core::Ref<core::GameObject> Particles;
  core::Ref<core::GameObject> Excavtor;
  core::Ref<core::GameObject> Cam_Rotate;

  Road_Drill() : PercentTask(20.0f) {}
  static void bind(core::ClassBuilder<Road_Drill>& c);

  void check_content() const override;
  void on_start() override;
  void on_trigger_enter(physics::Collider& other) override;

  void Success();

 private:
  void sink(core::GameObject& stone) const;
};

// Cement pieces thrown from the truck: each shrinks the truck's load and counts once. The level's
// end is left to another step.
class Truck_Cement_Throw : public PercentTask {
 public:
  core::Ref<ui::Image> Fill_Image;
  core::Ref<core::GameObject> Percent_Image;
  core::Ref<core::GameObject> Particles_New;
  core::Ref<core::GameObject> Truck_Cement;

  Truck_Cement_Throw() : PercentTask(28.0f) {}
  static void bind(core::ClassBuilder<Truck_Cement_Throw>& c);

  std::string_view fire_tag() const override { return "InterActObject"; }
  void check_content() const override;
  void on_start() override;
  void on_trigger_enter(physics::Collider& other) override;
};

// Snow picked up by the wheel loader: each heap goes and counts. Its effect stops at 100 %; the
// level's end is left to another step.
class WheelLoaderSnow : public PercentTask {
 public:
  core::Ref<ui::Image> Fill_Bar;
  core::Ref<core::GameObject> Percent_Image;
  core::Ref<core::GameObject> Particles_New;
  core::Ref<core::GameObject> Particles_New2;

  WheelLoaderSnow() : PercentTask(54.0f) {}
  static void bind(core::ClassBuilder<WheelLoaderSnow>& c);

  std::string_view fire_tag() const override { return "InterActObject"; }
  void check_content() const override;
  void on_start() override;
  void on_trigger_enter(physics::Collider& other) override;

  void Particles_False();

 private:
  core::GameObject* effect() const;
};

}  // namespace sitework::game
