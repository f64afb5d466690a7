#include "batch/processes.h"

#include <mpi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/errors.h"

// The group of a build with POKOMARU_MPI: the ranks mpirun started.
namespace pokomaru::batch {
namespace {

// Why a rank failed, so that rank 0 can raise the same kind of error.
enum Failure : int { kNone = 0, kPlay = 1, kOther = 2 };

// Rank 0's own stop, raised inside its share so that the others learn of it.
struct Stopped {};

// Plays the items of a share, appending `stride` doubles for each in order.
using SharePlay =
    std::function<void(Range share, const Control& control, std::vector<double>& out)>;

int Rank() {
  int rank = 0;
  MPI_Comm_rank(MPI_COMM_WORLD, &rank);
  return rank;
}

int Ranks() {
  int ranks = 1;
  MPI_Comm_size(MPI_COMM_WORLD, &ranks);
  return ranks;
}

uint64_t ShareStart(uint64_t count, int rank, int ranks) {
  const auto r = static_cast<uint64_t>(rank);
  const auto n = static_cast<uint64_t>(ranks);
  // The first count % ranks shares hold one item more.
  return count / n * r + std::min(r, count % n);
}

// Every rank learns whether any failed. The first failing rank rethrows its
// own error and tells rank 0 why; rank 0 raises that error's kind.
void RaiseFirstFailure(int failure, int number, const std::string& message,
                       const std::exception_ptr& error) {
  const int rank = Rank();
  const int ranks = Ranks();
  std::vector<int> failures(static_cast<std::size_t>(ranks));
  MPI_Allgather(&failure, 1, MPI_INT, failures.data(), 1, MPI_INT, MPI_COMM_WORLD);
  const auto first_failed =
      std::find_if(failures.begin(), failures.end(), [](int f) { return f != kNone; });
  if (first_failed == failures.end()) return;
  const int first = static_cast<int>(first_failed - failures.begin());
  if (rank == first) {
    if (rank != 0) {
      const int head[2] = {static_cast<int>(message.size()), number};
      MPI_Send(head, 2, MPI_INT, 0, 0, MPI_COMM_WORLD);
      MPI_Send(message.data(), head[0], MPI_CHAR, 0, 1, MPI_COMM_WORLD);
    }
    std::rethrow_exception(error);
  }
  if (rank == 0) {
    int head[2] = {0, 0};
    MPI_Recv(head, 2, MPI_INT, first, 0, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
    std::string text(static_cast<std::size_t>(head[0]), '\0');
    MPI_Recv(text.data(), head[0], MPI_CHAR, first, 1, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
    if (*first_failed == kPlay) throw RuntimeError(head[1], kErrorSource, text);
    throw std::runtime_error(text);
  }
  throw std::runtime_error("another rank failed");
}

// Every rank's items' doubles, gathered on rank 0 in item order; the other
// ranks get nothing.
std::vector<double> GatherOnRankZero(uint64_t count, std::size_t stride,
                                     const std::vector<double>& mine) {
  const int rank = Rank();
  const int ranks = Ranks();
  // One element per item, so that the counts stay small for any stride.
  MPI_Datatype item_type;
  MPI_Type_contiguous(static_cast<int>(stride), MPI_DOUBLE, &item_type);
  MPI_Type_commit(&item_type);
  std::vector<int> counts;
  std::vector<int> offsets;
  std::vector<double> all;
  if (rank == 0) {
    for (int r = 0; r < ranks; ++r) {
      const uint64_t start = ShareStart(count, r, ranks);
      counts.push_back(static_cast<int>(ShareStart(count, r + 1, ranks) - start));
      offsets.push_back(static_cast<int>(start));
    }
    all.resize(count * stride);
  }
  const auto items = static_cast<int>(mine.size() / stride);
  MPI_Gatherv(mine.data(), items, item_type, all.data(), counts.data(), offsets.data(), item_type,
              0, MPI_COMM_WORLD);
  MPI_Type_free(&item_type);
  return all;
}

// Shares `count` items out over the ranks, contiguous and in rank order, and
// gathers every item's `stride` doubles on rank 0 in item order; the other
// ranks get nothing back, and neither does rank 0 when it was stopped. Rank
// 0's progress stands for the whole run: its share's, scaled up.
std::optional<std::vector<double>> RunSharesOverRanks(uint64_t count, std::size_t stride,
                                                      const Control& control,
                                                      const SharePlay& play) {
  const int rank = Rank();
  const int ranks = Ranks();
  const Range share{ShareStart(count, rank, ranks), ShareStart(count, rank + 1, ranks)};

  std::vector<double> mine;
  mine.reserve(share.size() * stride);
  int failure = kNone;
  int number = 0;
  std::string message;
  std::exception_ptr error;
  try {
    if (share.size() > 0) {
      const double scale = static_cast<double>(count) / static_cast<double>(share.size());
      Control own = {.tick = {}, .stop = control.stop};
      if (rank == 0 && control.tick) {
        own.tick = [&](uint64_t done, uint64_t spins) {
          control.tick(static_cast<uint64_t>(static_cast<double>(done) * scale),
                       static_cast<uint64_t>(static_cast<double>(spins) * scale));
        };
      }
      play(share, own, mine);
    }
    // A share cut short would be merged as if it were whole.
    if (control.Stopped()) throw Stopped{};
  } catch (const RuntimeError& e) {
    failure = kPlay;
    number = e.number();
    message = e.description();
    error = std::current_exception();
  } catch (const std::exception& e) {
    failure = kOther;
    message = e.what();
    error = std::current_exception();
  } catch (...) {
    // Rank 0's stop too: the others are told before it leaves.
    failure = kOther;
    message = "stopped";
    error = std::current_exception();
  }
  try {
    RaiseFirstFailure(failure, number, message, error);
  } catch (const Stopped&) {
    return std::nullopt;
  }
  return GatherOnRankZero(count, stride, mine);
}

std::atomic<void (*)() noexcept> cleanup{nullptr};
std::atomic<int> cleanup_status{1};

// Instead of MPI's own abort, which leaves what this rank was writing: the
// clean-up first, then the whole job ends with the status of an error in play.
// NOLINTNEXTLINE(readability-non-const-parameter): MPI fixes the handler's type
void OnMpiError(MPI_Comm* comm, int* code, ...) {
  if (auto* clean = cleanup.load()) clean();
  char text[MPI_MAX_ERROR_STRING];
  int length = 0;
  if (MPI_Error_string(*code, text, &length) == MPI_SUCCESS) {
    std::fprintf(stderr, "pokosim: %.*s\n", length, text);
  }
  MPI_Abort(*comm, cleanup_status.load());
}

}  // namespace

void ProcessGroup::SetCleanup(void (*clean)() noexcept, int status) {
  cleanup_status.store(status);
  cleanup.store(clean);
}

ProcessGroup::ProcessGroup(int& argc, char**& argv) {
  int provided = 0;
  MPI_Init_thread(&argc, &argv, MPI_THREAD_FUNNELED, &provided);
  MPI_Errhandler handler;
  MPI_Comm_create_errhandler(OnMpiError, &handler);
  MPI_Comm_set_errhandler(MPI_COMM_WORLD, handler);
  MPI_Errhandler_free(&handler);
  MPI_Comm_rank(MPI_COMM_WORLD, &rank_);
  MPI_Comm_size(MPI_COMM_WORLD, &ranks_);
  MPI_Comm here;
  MPI_Comm_split_type(MPI_COMM_WORLD, MPI_COMM_TYPE_SHARED, 0, MPI_INFO_NULL, &here);
  MPI_Comm_size(here, &ranks_here_);
  MPI_Comm_free(&here);
}

ProcessGroup::~ProcessGroup() {
  MPI_Finalize();
}

bool ProcessGroup::Spread() {
  return true;
}

uint64_t ProcessGroup::Broadcast(uint64_t x) {
  MPI_Bcast(&x, 1, MPI_UINT64_T, 0, MPI_COMM_WORLD);
  return x;
}

void PlayPlayersOverRanks(const PlayersRun& run, const PlayerSink& sink, const Control& control) {
  const std::size_t stride = PlayerResult::PackedSize(run.day_balances ? run.days : 0);
  const std::optional<std::vector<double>> all = RunSharesOverRanks(
      run.players, stride, control,
      [&](Range share, const Control& share_control, std::vector<double>& out) {
        PlayersRun part = run;
        part.players = share.size();
        part.first_seed = run.first_seed + share.begin;
        PlayPlayers(
            part, [&](uint64_t, const PlayerResult& r) { r.Pack(out); }, share_control);
      });
  if (!all || Rank() != 0) return;
  for (uint64_t i = 0; i < run.players; ++i) {
    sink(i, PlayerResult::Unpack(std::span(*all).subspan(i * stride, stride)));
  }
}

std::vector<DaySums> SimulatePointsOverRanks(const PointsRun& run, const Control& control) {
  const uint64_t count = PointItems(run);
  // The sums, then the item's balances where they are kept, as many as its
  // days and the rest of a full block's room left at 0.
  const std::size_t stride = DaySums::kDoubles + (run.KeepsBalances() ? kPointBlockDays : 0);
  const std::optional<std::vector<double>> all = RunSharesOverRanks(
      count, stride, control,
      [&](Range share, const Control& share_control, std::vector<double>& out) {
        const std::vector<DaySums> sums = SimulateItems(run, share, share_control);
        out.assign(sums.size() * stride, 0.0);
        for (std::size_t i = 0; i < sums.size(); ++i) {
          double* at = out.data() + i * stride;
          sums[i].Pack(at);
          std::copy(sums[i].balances.begin(), sums[i].balances.end(), at + DaySums::kDoubles);
        }
      });
  if (!all || Rank() != 0) return {};
  std::vector<DaySums> items;
  items.reserve(count);
  for (uint64_t i = 0; i < count; ++i) {
    const double* at = all->data() + i * stride;
    DaySums s = DaySums::Unpack(at);
    if (run.KeepsBalances()) {
      const auto days = static_cast<std::size_t>(s.days);
      s.balances.assign(at + DaySums::kDoubles, at + DaySums::kDoubles + days);
    }
    items.push_back(std::move(s));
  }
  return MergeItems(run, items);
}

}  // namespace pokomaru::batch
