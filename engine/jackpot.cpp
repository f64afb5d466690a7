// What a jackpot does on the machine's side and on the parlour's.
#include "engine/numbers.h"
#include "engine/simulation.h"
#include "engine/symbols.h"

namespace pokomaru {

void Simulation::SettleJackpot() {
  Yugi& y = yugi;
  const Zentei& z = zentei_;

  y.atarisu += 1;
  // Read once, so that building the line here and adding the entry at the end follow the same
  // answer.
  const bool records = RecordsRead();
  if (records) BuildRirekiLine();
  if (view_.shows_spins()) view_.AddTodayLine(y.rirekiran.Text());

  // A jackpot in 確変 extends the streak and leaves 確変 when keizoku is below 1. A first jackpot
  // starts a streak of 1 and enters 確変 by its symbol.
  if (y.kakuhen == 1) {
    y.renchansu += 1;
    if (y.keizoku < 1) {
      y.keizoku = 0;
      y.kakuhen = 0;
    }
  } else {
    y.hatsuatarisu += 1;
    y.renchansu = 1;
    y.kakuhen = IsKakuhenEgara(y.egara) ? 1 : 0;
  }

  const MachineRules& rules = RulesOf(genkinki);
  // Only for machines whose 確変 ends by spins: jitan comes from the symbol while in 確変, and is 0
  // otherwise.
  if (rules.ends_by_spins()) y.jitan = y.kakuhen == 1 ? rules.JitanFor(y.egara) : 0;

  if (y.renchansu >= y.maxrenchan) y.maxrenchan = y.renchansu;
  y.mochidamasu += z.dedama;
  y.hamarisu = 0;
  // Runs after dedama is added, so an exchange there cashes this payout too.
  ApplyEigyo();
  y.keikabyou += 300;  // the jackpot itself takes five minutes

  // The box cap applies only above 1: hakokisei 3 gives 3*2500+2500 = 10000 balls, and the excess
  // is cashed at kankin, rounded to a whole hundred yen.
  if (z.hakokisei > 1) {
    const int cap = z.hakokisei * 2500 + 2500;
    if (y.mochidamasu > cap) {
      y.kankingaku += Int((y.mochidamasu - cap) * z.kankin / 100 + 0.5) * 100;
      y.mochidamasu = static_cast<float>(cap);
    }
  }

  // The balance is recomputed only after this, so the point and the record
  // carry the balance from before the payout.
  DrawGraph(GraphCommand::kPoint);
  ShowBoxes();
  if (records) AddRireki(RirekiEntry::kJackpot);
}

bool Simulation::LuckyTime() const {
  // With timeservice 3, lucky time lasts while keikabyou is under 7200.
  return (zentei_.timeservice - 1) * 3600 > yugi.keikabyou;
}

// Kept whole: the house rules as one table of cases.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void Simulation::ApplyEigyo() {
  Yugi& y = yugi;
  const bool lucky = LuckyTime();
  const bool kakuhen_egara = IsKakuhenEgara(y.egara);
  const int e = y.egara;
  const bool e37 = e == 3 || e == 7;
  const bool e49 = e == 4 || e == 9;
  const bool e469 = e49 || e == 6;
  const auto keep = [&] { y.mochidamayugi = 1; };
  const auto exchange = [&] { y.mochidamayugi = 0; };

  // Each case sends the symbol and lucky time to keeping the balls, exchanging them, or museigen;
  // once museigen is set, cases 3, 4 and 8 change nothing more.
  switch (zentei_.eigyo) {
    case 1:
      if (kakuhen_egara || lucky)
        keep();
      else
        exchange();
      break;
    case 2:
      y.museigen = 1;
      break;
    case 3:
      if (y.museigen == 1) break;
      if (kakuhen_egara)
        y.museigen = 1;
      else if (lucky)
        keep();
      else
        exchange();
      break;
    case 4:
      if (y.museigen == 1) break;
      if (e37)
        y.museigen = 1;
      else if (kakuhen_egara || lucky)
        keep();
      else
        exchange();
      break;
    // A symbol that passes none of the tests in cases 5 to 8 leaves mochidamayugi as it was.
    case 5:
      if (lucky)
        keep();  // NOLINT(bugprone-branch-clone): the order of the tests is the rule
      else if (e49)
        exchange();
      else if (e37)
        keep();
      break;
    case 6:
      if (lucky || kakuhen_egara)
        keep();
      else if (e49)
        exchange();
      break;
    case 7:
      if (lucky || kakuhen_egara)
        keep();
      else if (e469)
        exchange();
      break;
    case 8:
      if (y.museigen == 1) break;
      if (e37)
        y.museigen = 1;
      else if (lucky || kakuhen_egara)
        keep();
      else if (e469)
        exchange();
      break;
    default:
      break;
  }

  if (y.museigen == 1) {
    view_.ShowTags(true, false);
  } else if (y.mochidamayugi == 1) {
    view_.ShowTags(false, true);
  } else {
    // An exchange cashes every held ball and empties the boxes.
    y.kankingaku += Int(y.mochidamasu * zentei_.kankin / 100 + 0.5) * 100;
    y.mochidamasu = 0;
    view_.ShowTags(false, false);
  }
  if (y.mochidamasu == 0) view_.ShowBoxes(0);
}

}  // namespace pokomaru
