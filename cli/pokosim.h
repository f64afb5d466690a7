#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <string>

namespace pokomaru::cli {

// What the program learns from its surroundings rather than its arguments.
struct Environment {
  bool progress = false;  // standard error is a terminal
  uint64_t cores = 1;
  std::function<uint64_t()> clock_seed;
};

// The whole program: arguments after the program name, standard output and
// standard error. Returns the exit status: 0 done, 2 bad options or premises
// refused, by the check or by the engine's overflow in play, 1 any other
// fault during the run.
int RunPokosim(std::span<const std::string> args, std::ostream& out, std::ostream& err,
               const Environment& env);

}  // namespace pokomaru::cli
