#pragma once

#include <string>

namespace pokomaru {

// The five 5-character columns of a history line.
std::string RirekiNoColumn(float atarisu);
std::string RirekiHourColumn(float keikaji);
std::string RirekiMinuteColumn(float keikafun);
std::string RirekiSpinsColumn(float spins);
std::string RirekiSymbolColumn(int egara);

}  // namespace pokomaru
