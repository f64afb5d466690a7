// The extension module pokomaru._core. The package's functions check the
// arguments' Python types and sizes; these check the premises and play.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <thread>

#include "cli/options.h"
#include "engine/errors.h"
#include "generated/project_info.h"
#include "python/runs.h"

namespace py = pybind11;

namespace pokomaru::python {
namespace {

// The calling thread's side of a run played without the GIL: at every tick
// it takes the GIL back for a moment to let Python's signal handlers run
// (Ctrl-C raises KeyboardInterrupt there) and to move the progress bar.
class Watch {
 public:
  // progress may be None, in which case Tick skips it. Otherwise it is called with the count done
  // so far.
  explicit Watch(py::object progress) : progress_(std::move(progress)) {}

  // The lambdas capture this, so the Control must not outlive the Watch. The total passed to tick
  // is dropped, so progress gets only the count done.
  batch::Control Control() {
    return {.tick = [this](uint64_t done, uint64_t) { Tick(done); },
            .stop = [this] { return Stop(); }};
  }

  // Plays `run` without the GIL; a signal's exception comes out once it is
  // held again.
  template <typename Run>
  Result Play(const Run& run) {
    // Declared outside the block so the result survives the release's scope.
    Result result;
    {
      // The run goes without the GIL; Stop and Tick take it back before touching Python.
      py::gil_scoped_release release;
      result = run(Control());
    }
    // The exception that PyErr_CheckSignals left set is still pending here with the GIL held.
    // error_already_set takes it up, so KeyboardInterrupt reaches the caller and the partial
    // result is dropped.
    if (interrupted_) throw py::error_already_set();
    return result;
  }

 private:
  // Once interrupted, returns at once without the GIL, so the handler's exception is not
  // overwritten by a second check.
  bool Stop() {
    if (interrupted_) return true;
    py::gil_scoped_acquire gil;
    // The exception a handler raises stays set on this thread until Play
    // takes it.
    interrupted_ = PyErr_CheckSignals() != 0;
    return interrupted_;
  }

  void Tick(uint64_t done) {
    // Also skipped after an interrupt, so no Python callback runs while the handler's exception is
    // pending.
    if (interrupted_ || progress_.is_none()) return;
    py::gil_scoped_acquire gil;
    progress_(done);
  }

  py::object progress_;
  // Set only by Stop; read by Tick, and by Play after the run ends.
  bool interrupted_ = false;
};

// closed_form takes no method, so its args get the default "spin".
PremiseArgs ArgsOf(std::string type, std::vector<std::pair<std::string, std::string>> texts,
                   std::string method = "spin") {
  return {std::move(type), std::move(texts), std::move(method)};
}

uint64_t Threads(uint64_t threads) {
  // 0 means one thread per hardware thread. hardware_concurrency may report 0, hence the floor of
  // 1.
  return threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
}

// Returns the table dict, the second dict (empty when a run has none), and the run and summary
// JSON texts. Called once Play returns, so the GIL that ToPython needs is held.
py::tuple Out(Result&& r) {
  return py::make_tuple(std::move(r.table).ToPython(), std::move(r.second).ToPython(),
                        py::str(r.run), py::str(r.summary));
}

using Texts = std::vector<std::pair<std::string, std::string>>;

}  // namespace

PYBIND11_MODULE(_core, m) {
  m.doc() = "The engine of pokomaru played headless; see the package pokomaru.";

  // The engine's own error in play is its overflow: premises whose figures
  // leave the floats' range.
  // pybind11 takes the pointer by value.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  py::register_exception_translator([](std::exception_ptr failure) {
    try {
      // Only RuntimeError is handled here. Any other exception leaves this translator and goes on
      // to pybind11's own, where the checks' std::invalid_argument becomes ValueError.
      if (failure) std::rethrow_exception(failure);
    } catch (const RuntimeError& e) {
      PyErr_SetString(PyExc_OverflowError, e.description().c_str());
    }
  });

  m.attr("VERSION") = kProjectVersion;
  m.attr("MAX_DAYS") = cli::kMaxDays;
  m.attr("MAX_PLAYERS") = cli::kMaxPlayers;
  m.attr("MAX_THREADS") = cli::kMaxThreads;
  // The premise option names, in the engine's order; each key of texts must be one of them.
  py::tuple premises(cli::kPremiseOptions.size());
  for (std::size_t i = 0; i < cli::kPremiseOptions.size(); ++i) {
    premises[i] = py::str(std::string(cli::kPremiseOptions[i]));
  }
  m.attr("PREMISES") = premises;

  m.def(
      "run_info",
      [](std::string type, Texts texts, std::string method, std::optional<uint64_t> seed,
         std::optional<uint64_t> days) {
        // A None seed or days is left out of the run object rather than shown as 0.
        return RunInfo(ArgsOf(std::move(type), std::move(texts), std::move(method)), seed, days);
      },
      py::arg("type"), py::arg("texts"), py::arg("method"), py::arg("seed"), py::arg("days"));

  m.def(
      "days",
      [](std::string type, Texts texts, std::string method, uint64_t seed, uint64_t days,
         bool jackpots, py::object progress) {
        const PremiseArgs args = ArgsOf(std::move(type), std::move(texts), std::move(method));
        // Each call builds its own Watch, so interrupt state never carries over between runs.
        Watch watch(std::move(progress));
        return Out(watch.Play([&](const batch::Control& control) {
          return PlayDays(args, seed, days, jackpots, control);
        }));
      },
      py::arg("type"), py::arg("texts"), py::arg("method"), py::arg("seed"), py::arg("days"),
      py::arg("jackpots"), py::arg("progress"));

  m.def(
      "players",
      [](std::string type, Texts texts, std::string method, uint64_t seed, uint64_t players,
         uint64_t days, uint64_t threads, bool bands, std::vector<double> bankrolls,
         py::object progress) {
        const PremiseArgs args = ArgsOf(std::move(type), std::move(texts), std::move(method));
        const PlayersArgs run{.seed = seed,
                              .players = players,
                              .days = days,
                              .threads = Threads(threads),
                              .bands = bands,
                              .bankrolls = std::move(bankrolls)};
        Watch watch(std::move(progress));
        return Out(watch.Play(
            [&](const batch::Control& control) { return PlayPlayers(args, run, control); }));
      },
      py::arg("type"), py::arg("texts"), py::arg("method"), py::arg("seed"), py::arg("players"),
      py::arg("days"), py::arg("threads"), py::arg("bands"), py::arg("bankrolls"),
      py::arg("progress"));

  m.def(
      "closed_form",
      [](std::string type, Texts texts, const std::optional<std::string>& cash_share) {
        // Plays nothing, so the GIL stays held and there is no progress.
        return ClosedForm(ArgsOf(std::move(type), std::move(texts)), cash_share);
      },
      py::arg("type"), py::arg("texts"), py::arg("cash_share"));

  m.def(
      "border",
      [](std::string type, Texts texts, std::string method, uint64_t seed, uint64_t days,
         uint64_t threads, std::optional<std::string> cash_share, py::object progress) {
        const PremiseArgs args = ArgsOf(std::move(type), std::move(texts), std::move(method));
        Watch watch(std::move(progress));
        return Out(watch.Play([&](const batch::Control& control) {
          return Border(args, seed, days, Threads(threads), cash_share, control);
        }));
      },
      py::arg("type"), py::arg("texts"), py::arg("method"), py::arg("seed"), py::arg("days"),
      py::arg("threads"), py::arg("cash_share"), py::arg("progress"));

  // Bound directly, since it needs neither premises nor the GIL released.
  m.def("axis_values", &AxisValues, py::arg("name"), py::arg("text"));

  m.def(
      "sweep",
      [](std::string type, Texts texts, std::string method, uint64_t seed, uint64_t days,
         uint64_t threads, std::vector<double> kaiten, std::vector<double> kankin,
         py::object progress) {
        const PremiseArgs args = ArgsOf(std::move(type), std::move(texts), std::move(method));
        Watch watch(std::move(progress));
        return Out(watch.Play([&](const batch::Control& control) {
          return Sweep(args, seed, days, Threads(threads), kaiten, kankin, control);
        }));
      },
      py::arg("type"), py::arg("texts"), py::arg("method"), py::arg("seed"), py::arg("days"),
      py::arg("threads"), py::arg("kaiten"), py::arg("kankin"), py::arg("progress"));
}

}  // namespace pokomaru::python
