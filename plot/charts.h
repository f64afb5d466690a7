#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analysis/sweep.h"
#include "batch/statistics.h"
#include "plot/axes.h"

namespace pokomaru::plot {

struct Size {
  int width = 800;
  int height = 500;
};

// One player's days: the running total as a line, and below it, on an axis
// of their own, each day's balance as a bar.
struct DaysChart {
  std::string title;
  std::vector<double> day_balance;  // day 1 first
};

// How the players' running totals spread at the end of one day.
struct Band {
  double p5 = 0, p25 = 0, median = 0, p75 = 0, p95 = 0, mean = 0;
};

// Many players' running totals: the 5–95 and 25–75 % bands, median and mean.
struct PlayersChart {
  std::string title;
  std::vector<Band> bands;  // day 1 first
  // The yen a player brings: the line at minus it, below which it is ruined.
  std::optional<double> bankroll;
};

// A balance against one premise, with its intervals and zero crossing, and
// the closed-form all-cash border (border_cash) where the x axis has one.
struct SweepCurve {
  std::string label;  // told apart in the legend when there are several
  std::vector<double> x;
  std::vector<batch::Interval> y;
  analysis::ZeroCrossing border;
  std::optional<double> border_cash;
};
struct SweepChart {
  std::string title;
  std::string x_label;
  // What y is, "1日の収支" or "1時間の収支"; the y label adds the unit.
  std::string value = "1日の収支";
  // The closed-form border at 4 yen a ball, the same for every curve.
  std::optional<double> border_4yen;
  std::vector<SweepCurve> curves;
  // Whether the curves have borders at all: along a premise other than
  // kaiten or kankin none is claimed, and the legend names none.
  bool borders = true;
};

// A value over the grid of two premises (x across, y up) as coloured cells,
// with the line where it crosses zero and each row's border along x.
struct GridChart {
  std::string title;
  std::string x_label;
  std::string y_label;
  // What the colours are, "1日の収支" or "1時間の収支"; the bar's label adds
  // the unit.
  std::string value = "1日の収支";
  std::vector<double> x;
  std::vector<double> y;
  std::vector<double> z;                        // row by row: z[j × x.size() + i] at (x[i], y[j])
  std::vector<analysis::ZeroCrossing> borders;  // one per row, or none
};

// Where the chart's axes put data on a picture of that size; what Render
// draws. The days chart has two panels, sharing the days' axis.
struct DaysAxes {
  Axes total;
  Axes days;
};
DaysAxes Layout(const DaysChart& chart, Size size);
Axes Layout(const PlayersChart& chart, Size size);
Axes Layout(const SweepChart& chart, Size size);
Axes Layout(const GridChart& chart, Size size);

// Draws the chart into `file`, PNG or SVG by its name. Throws
// std::invalid_argument for another name, std::runtime_error when the file
// cannot be written.
void Render(const DaysChart& chart, Size size, const std::filesystem::path& file);
void Render(const PlayersChart& chart, Size size, const std::filesystem::path& file);
void Render(const SweepChart& chart, Size size, const std::filesystem::path& file);
// A grid needs two values or more on each axis and a value at every point
// (std::invalid_argument otherwise).
void Render(const GridChart& chart, Size size, const std::filesystem::path& file);

// The axis labels.
inline constexpr const char* kDayLabel = "日";
inline constexpr const char* kTotalLabel = "累計収支(円)";
inline constexpr const char* kDailyLabel = "日別収支(円)";

}  // namespace pokomaru::plot
