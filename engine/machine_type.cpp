/*
 * Writes a machine type as its rules record's name, such as cr.
 */
#include "engine/machine_type.h"

#include <ostream>

namespace pokomaru {

std::ostream& operator<<(std::ostream& out, MachineType type) {
  return out << RulesOf(type).name;
}

}  // namespace pokomaru
