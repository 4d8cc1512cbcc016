/*
 * Holds one table of key names and serves it in two ways: whole, as a span of name and number
 * pairs, and as a lookup from a name to its Key. Both read the same constant array, so the list
 * and the lookup can't disagree. A key left out of the table has no name in either.
 */
#include "platform/input/key.hpp"

#include <array>

namespace sitework::input {

namespace {

// Builds the text and the number from one identifier, so a name can't drift from its enumerator:
// SITEWORK_KEY(PageUp) gives "PageUp" and the value of Key::PageUp.
#define SITEWORK_KEY(name) \
  core::EnumName { #name, static_cast < int>(Key::name) }
constexpr std::array kNames = {
    SITEWORK_KEY(None),       SITEWORK_KEY(A),          SITEWORK_KEY(B),           SITEWORK_KEY(C),
    SITEWORK_KEY(D),          SITEWORK_KEY(E),          SITEWORK_KEY(F),           SITEWORK_KEY(G),
    SITEWORK_KEY(H),          SITEWORK_KEY(I),          SITEWORK_KEY(J),           SITEWORK_KEY(K),
    SITEWORK_KEY(L),          SITEWORK_KEY(M),          SITEWORK_KEY(N),           SITEWORK_KEY(O),
    SITEWORK_KEY(P),          SITEWORK_KEY(Q),          SITEWORK_KEY(R),           SITEWORK_KEY(S),
    SITEWORK_KEY(T),          SITEWORK_KEY(U),          SITEWORK_KEY(V),           SITEWORK_KEY(W),
    SITEWORK_KEY(X),          SITEWORK_KEY(Y),          SITEWORK_KEY(Z),           SITEWORK_KEY(Alpha0),
    SITEWORK_KEY(Alpha1),     SITEWORK_KEY(Alpha2),     SITEWORK_KEY(Alpha3),      SITEWORK_KEY(Alpha4),
    SITEWORK_KEY(Alpha5),     SITEWORK_KEY(Alpha6),     SITEWORK_KEY(Alpha7),      SITEWORK_KEY(Alpha8),
    SITEWORK_KEY(Alpha9),     SITEWORK_KEY(UpArrow),    SITEWORK_KEY(DownArrow),   SITEWORK_KEY(LeftArrow),
    SITEWORK_KEY(RightArrow), SITEWORK_KEY(PageUp),     SITEWORK_KEY(PageDown),    SITEWORK_KEY(Home),
    SITEWORK_KEY(End),        SITEWORK_KEY(Insert),     SITEWORK_KEY(Delete),      SITEWORK_KEY(Space),
    SITEWORK_KEY(Return),     SITEWORK_KEY(Escape),     SITEWORK_KEY(Tab),         SITEWORK_KEY(Backspace),
    SITEWORK_KEY(LeftShift),  SITEWORK_KEY(RightShift), SITEWORK_KEY(LeftControl), SITEWORK_KEY(RightControl),
    SITEWORK_KEY(LeftAlt),    SITEWORK_KEY(RightAlt),   SITEWORK_KEY(F1),          SITEWORK_KEY(F2),
    SITEWORK_KEY(F3),         SITEWORK_KEY(F4),         SITEWORK_KEY(F5),          SITEWORK_KEY(F6),
    SITEWORK_KEY(F7),         SITEWORK_KEY(F8),         SITEWORK_KEY(F9),          SITEWORK_KEY(F10),
    SITEWORK_KEY(F11),        SITEWORK_KEY(F12),        SITEWORK_KEY(Mouse0),      SITEWORK_KEY(Mouse1),
    SITEWORK_KEY(Mouse2),
};
#undef SITEWORK_KEY

}  // namespace

// The argument's value is unused; its type alone picks this overload. The span stays valid because
// the table lives as long as the program.
std::span<const core::EnumName> enum_names(Key) { return kNames; }

// Linear search with an exact, case-sensitive match: "PageUp" is found, "pageup" is not. "None" is
// a listed name, so it gives Key::None, while an unknown or empty name gives nullopt.
std::optional<Key> key_from_name(std::string_view name) {
  for (const core::EnumName& n : kNames)
    if (name == n.name) return static_cast<Key>(n.value);
  return std::nullopt;
}

}  // namespace sitework::input
