// Contacts: which collider pairs touch after a step, and who hears about it. The rules are the ones
// docs/ARCHITECTURE.md decides ("Physics contacts").

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/world_impl.hpp"

namespace sitework::physics::detail {

namespace {

using Phase = ContactEvent::Phase;
using Kind = ContactEvent::Kind;

core::Vec3 body_velocity(const ColliderProxy& p) {
  return p.body ? p.body->pre_step_velocity : core::Vec3(0.0f);
}

// A collider hears about contacts while it is enabled in the simulation on an active object. Its
// components hear even when they are disabled themselves.
bool live(const Collider* c) {
  return c && c->proxy() && c->enabled() && !c->pending_destroy() && c->game_object().active_in_hierarchy() &&
         !c->game_object().pending_destroy();
}

void call(core::Component& component, Phase phase, Kind kind, Collider& other, const Collision& collision) {
  if (kind == Kind::Trigger) {
    switch (phase) {
      case Phase::Enter: component.on_trigger_enter(other); break;
      case Phase::Stay: component.on_trigger_stay(other); break;
      case Phase::Exit: component.on_trigger_exit(other); break;
    }
    return;
  }
  switch (phase) {
    case Phase::Enter: component.on_collision_enter(collision); break;
    case Phase::Stay: component.on_collision_stay(collision); break;
    case Phase::Exit: component.on_collision_exit(collision); break;
  }
}

// The event as seen from one side: handlers on the collider's own object and, where different, on
// the object carrying its rigid body.
void deliver_side(Collider& self, Collider& other, const ContactEvent& e, bool self_is_a) {
  Collision collision;
  if (e.kind == Kind::Collision) {
    collision.collider = &other;
    collision.rigidbody = other.attached_rigidbody();
    collision.relative_velocity = self_is_a ? e.velocity_b - e.velocity_a : e.velocity_a - e.velocity_b;
    collision.contact_count = e.point_count;
    for (int i = 0; i < e.point_count; ++i) {
      ContactPoint& p = collision.contacts[static_cast<std::size_t>(i)];
      p = e.points[static_cast<std::size_t>(i)];
      if (!self_is_a) p.normal = -p.normal;
      p.this_collider = &self;
      p.other_collider = &other;
    }
  }
  core::GameObject& own = self.game_object();
  core::GameObject* body_object = nullptr;
  if (Rigidbody* rb = self.attached_rigidbody(); rb && &rb->game_object() != &own)
    body_object = &rb->game_object();

  for (core::GameObject* target : {&own, body_object}) {
    if (!target) continue;
    // Indexes, not iterators: a handler may add components.
    for (std::size_t i = 0; i < target->components().size(); ++i) {
      if (!live(&self) || !live(&other)) return;
      core::Component& component = *target->components()[i];
      if (component.pending_destroy()) continue;
      call(component, e.phase, e.kind, other, collision);
    }
  }
}

}  // namespace

void WorldImpl::gather_contacts() {
  events_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int count = m->getNumContacts();
    if (count == 0) continue;
    const btManifoldPoint& first = m->getContactPoint(0);
    ColliderProxy* a = collider_of(m->getBody0(), first.m_index0);
    ColliderProxy* b = collider_of(m->getBody1(), first.m_index1);
    if (!a || !b || a == b) continue;
    const Kind kind = a->trigger || b->trigger ? Kind::Trigger : Kind::Collision;
    if (!contact_allowed(a->body, a->trigger, b->body, b->trigger)) continue;
    // Bullet's normals point from body 1 toward body 0; events keep them pointing from b toward a.
    float flip = 1.0f;
    if (a->id > b->id) {
      std::swap(a, b);
      flip = -1.0f;
    }
    auto [it, inserted] = pairs_.try_emplace(PairKey{a->id, b->id});
    PairState& state = it->second;
    if (!inserted && state.seen_step == step_index_) continue;
    const Phase phase = inserted || state.kind != kind ? Phase::Enter : Phase::Stay;
    state.a = a->collider;
    state.b = b->collider;
    state.kind = kind;
    state.seen_step = step_index_;

    ContactEvent& e = events_.emplace_back();
    e.phase = phase;
    e.kind = kind;
    e.a = a->collider;
    e.b = b->collider;
    e.velocity_a = body_velocity(*a);
    e.velocity_b = body_velocity(*b);
    if (kind == Kind::Collision) {
      e.point_count = std::min(count, Collision::kMaxContacts);
      for (int j = 0; j < e.point_count; ++j) {
        const btManifoldPoint& p = m->getContactPoint(j);
        ContactPoint& out = e.points[static_cast<std::size_t>(j)];
        out.point = to_vec((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
        out.normal = to_vec(p.m_normalWorldOnB) * flip;
        out.separation = p.getDistance();
      }
    }
  }

  // Pairs not seen this step have come apart.
  const std::size_t first_exit = events_.size();
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.seen_step == step_index_) {
      ++it;
      continue;
    }
    ContactEvent& e = events_.emplace_back();
    e.phase = Phase::Exit;
    e.kind = it->second.kind;
    e.a = it->second.a;
    e.b = it->second.b;
    if (const Collider* ca = e.a.get(); ca && ca->proxy()) e.velocity_a = body_velocity(*ca->proxy());
    if (const Collider* cb = e.b.get(); cb && cb->proxy()) e.velocity_b = body_velocity(*cb->proxy());
    it = pairs_.erase(it);
  }
  // The pair table is unordered; exits go out in a fixed order so that runs repeat.
  std::sort(events_.begin() + static_cast<std::ptrdiff_t>(first_exit), events_.end(),
            [](const ContactEvent& x, const ContactEvent& y) {
              const auto key = [](const ContactEvent& e) {
                const Collider* a = e.a.get();
                const Collider* b = e.b.get();
                return std::pair(a ? a->id() : 0, b ? b->id() : 0);
              };
              return key(x) < key(y);
            });
}

void WorldImpl::deliver_contacts() {
  // Handlers may change the world (and even step it again through a query), so they work on a
  // batch of their own.
  delivering_.swap(events_);
  for (const ContactEvent& e : delivering_) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    // Exit needs both still in play; so does everything else, and a handler that turned one of
    // them off stops the rest of that collider's contacts in this step.
    if (!live(a) || !live(b)) continue;
    deliver_side(*a, *b, e, true);
    if (!live(a) || !live(b)) continue;
    deliver_side(*b, *a, e, false);
  }
  delivering_.clear();
}

void WorldImpl::forget_pairs(std::uint64_t collider_id) {
  // A collider leaving the simulation ends its contacts without an exit.
  std::erase_if(pairs_, [collider_id](const auto& entry) {
    return entry.first.lo == collider_id || entry.first.hi == collider_id;
  });
}

}  // namespace sitework::physics::detail
