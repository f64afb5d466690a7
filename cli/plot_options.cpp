#include "cli/plot_options.h"

#include <charconv>
#include <stdexcept>

#include "engine/numbers.h"

namespace pokomaru::cli {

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
  return {whole(text.substr(0, x)), whole(text.substr(x + 1))};
}

std::string PlotTitle(MachineType genkinki, const Zentei& z, std::string_view run, Swept swept) {
  const auto figure = [](float v) { return DecimalText(v, 7); };
  const MachineRules& rules = RulesOf(genkinki);
  std::string title(rules.title);
  title += "  1/" + figure(z.kakuritu) + "  出玉" + figure(z.dedama);
  title += "  " + std::string(rules.run) + "1/" + figure(z.kakuhenritu);
  title +=
      "  リミッタ" + (z.limiter >= kUnlimitedLimiter ? std::string("無制限") : figure(z.limiter));
  if (!swept.kaiten) title += "  " + figure(z.kaiten) + "回/千円";
  if (!swept.kankin) title += "  換金" + figure(z.kankin) + "円";
  title += "  " + figure(z.playjikan) + "時間";
  title += "  " + std::string(kEigyoPanelTexts[static_cast<std::size_t>(z.eigyo - 1)]);
  if (!run.empty()) title += "  " + std::string(run);
  return title;
}

}  // namespace pokomaru::cli
