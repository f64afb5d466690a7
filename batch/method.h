#pragma once

#include <optional>
#include <string_view>

namespace pokomaru::batch {

// How a headless day is played: spin by spin, the very days the window plays,
// or from event to event, days with the same distribution found far faster
// but without what needs every spin (history lines, reach statistics).
enum class Method { kSpin, kEvent };

constexpr std::string_view MethodName(Method m) {
  return m == Method::kEvent ? "event" : "spin";
}

constexpr std::optional<Method> MethodNamed(std::string_view name) {
  if (name == "spin") return Method::kSpin;
  if (name == "event") return Method::kEvent;
  return std::nullopt;
}

}  // namespace pokomaru::batch
