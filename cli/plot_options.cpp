/*
 * Turns the chart-size option into pixel dimensions and builds chart titles from the machine's
 * rules and the premises that were played. The title states each key premise once when all points
 * agree, or as its lowest〜highest range when they differ. The give-up sum appears only when it
 * varied. Business hours are listed once each, joined by '/', and the run text comes last.
 */
#include "cli/plot_options.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/numbers.h"

namespace pokomaru::cli {

// The text is split at the first 'x'. Without an 'x', whole({}) throws because the part is empty.
// Trailing characters fail too: "800x600x2" is refused because "600x2" is not read whole.
// "4000x4000" is exactly 16,000,000 pixels and passes, while "5000x4000" is refused.
plot::Size ParsePlotSize(std::string_view text) {
  const auto x = text.find('x');
  const auto whole = [&](std::string_view s) {
    int n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || n < 100 || n > 10000) {
      throw std::invalid_argument("'" + std::string(text) +
                                  "' is not WxH with each 100 to 10000 pixels");
    }
    return n;
  };
  if (x == std::string_view::npos) whole({});
  const plot::Size size{whole(text.substr(0, x)), whole(text.substr(x + 1))};
  if (long{size.width} * size.height > kMaxPlotPixels) {
    throw std::invalid_argument("'" + std::string(text) + "' is more than " +
                                std::to_string(kMaxPlotPixels) + " pixels");
  }
  return size;
}

namespace {

// One premise over the points played: its text, or the lowest and highest.
template <typename Text>
std::string Stated(std::span<const Zentei> played, float Zentei::*premise, Text text) {
  // This needs at least one point; PlotTitle refuses an empty span before calling it.
  float lo = played.front().*premise;
  float hi = lo;
  for (const Zentei& z : played) {
    lo = std::min(lo, z.*premise);
    hi = std::max(hi, z.*premise);
  }
  return lo == hi ? text(lo) : text(lo) + "〜" + text(hi);
}

}  // namespace

std::string PlotTitle(MachineType genkinki, std::span<const Zentei> played, std::string_view run) {
  if (played.empty()) throw std::invalid_argument("a chart of no premises");
  const auto figure = [](float v) { return DecimalText(v, 7); };
  const auto limiter = [&](float v) {
    // A limiter at or above kUnlimitedLimiter reads 無制限 instead of its number.
    return v >= kUnlimitedLimiter ? std::string("無制限") : figure(v);
  };
  const MachineRules& rules = RulesOf(genkinki);
  std::string title(rules.title);
  title += "  1/" + Stated(played, &Zentei::kakuritu, figure);
  title += "  出玉" + Stated(played, &Zentei::dedama, figure);
  title += "  " + std::string(rules.run) + "1/" + Stated(played, &Zentei::kakuhenritu, figure);
  title += "  リミッタ" + Stated(played, &Zentei::limiter, limiter);
  title += "  " + Stated(played, &Zentei::kaiten, figure) + "回/千円";
  title += "  換金" + Stated(played, &Zentei::kankin, figure) + "円";
  title += "  " + Stated(played, &Zentei::playjikan, figure) + "時間";
  // The give-up sum only where it was swept: the titles are long enough.
  const std::string giveup = Stated(played, &Zentei::giveup, [&](float v) {
    return v >= kUnlimitedGiveup ? std::string("無制限") : figure(v) + "円";
  });
  // "〜" appears only when the lowest and highest differ, so the give-up sum is added only when it
  // was swept.
  if (giveup.find("〜") != std::string::npos) title += "  ｷﾞﾌﾞｱｯﾌﾟ" + giveup;
  std::string eigyo;
  for (const Zentei& z : played) {
    // eigyo is 1-based into kEigyoPanelTexts. Each text is added the first time it is seen.
    const std::string_view text = kEigyoPanelTexts[static_cast<std::size_t>(z.eigyo - 1)];
    if (eigyo.find(text) == std::string::npos)
      eigyo += (eigyo.empty() ? "" : "/") + std::string(text);
  }
  title += "  " + eigyo;
  if (!run.empty()) title += "  " + std::string(run);
  return title;
}

std::string PlotTitle(MachineType genkinki, const Zentei& zentei, std::string_view run) {
  // With a single point every premise is a single value, so the give-up sum never appears.
  return PlotTitle(genkinki, std::span(&zentei, 1), run);
}

}  // namespace pokomaru::cli
