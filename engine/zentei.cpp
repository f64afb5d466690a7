/*
 * Builds a machine type's default premises and defines the dialog and panel texts of the eight
 * business forms.
 */
#include "engine/zentei.h"

namespace pokomaru {

Zentei DefaultZentei(MachineType genkinki) {
  const MachineRules& rules = RulesOf(genkinki);
  Zentei z;
  // Only these two come from the machine's rules; every other premise keeps Zentei's member
  // default.
  z.kakuritu = rules.kakuritu;
  z.limiter = rules.limiter;
  return z;
}

const std::array<std::string_view, 8> kEigyoDialogTexts = {
    "確変中持玉",  "オール無制限", "確変後無制限",   "3･7無制限",
    "3･7→4･9交換", "確変→4･9交換", "確変→4･6･9交換", "確変→49､37無制限",
};

const std::array<std::string_view, 8> kEigyoPanelTexts = {
    "確変中持ち玉", "オール無制限", "確変以降無制限", "3･7無制限",
    "3･7→4･9交換",  "確変→4･9交換", "確変→4･6･9交換", "確変→49､37無制限",
};

}  // namespace pokomaru
