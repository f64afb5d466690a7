/*
 * Spreads a players run over MPI ranks and brings the results back to rank 0 in player order. Each
 * rank plays a contiguous share with the seeds that those players would have in a single run. Then
 * every rank learns of any failure, so all of them leave together, and rank 0 rethrows the first
 * failing rank's error. MpiSession starts MPI, notes the rank, the rank count and the ranks on
 * this machine, and ends MPI when destroyed. Every rank must call RunPlayersOverRanks and
 * Broadcast, as both use collective calls.
 */
#include "cli/mpi_players.h"

#include <mpi.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/errors.h"

namespace pokomaru::cli {
namespace {

// A result travels as its five figures and, when asked for, its balance at
// each day's end.
constexpr std::size_t kFigures = 5;

// Why a rank failed, so that rank 0 can raise the same kind of error.
enum Failure : int { kNone = 0, kPlay = 1, kOther = 2 };

// 10 players over 3 ranks: 10 / 3 = 3 and 10 % 3 = 1, so the starts are 0, 4, 7 and the end 10,
// giving shares of 4, 3 and 3.
uint64_t ShareStart(uint64_t players, int rank, int ranks) {
  const auto r = static_cast<uint64_t>(rank);
  const auto n = static_cast<uint64_t>(ranks);
  // The first players % ranks shares hold one player more.
  return players / n * r + std::min(r, players % n);
}

}  // namespace

MpiSession::MpiSession(int& argc, char**& argv) {
  int provided = 0;
  MPI_Init_thread(&argc, &argv, MPI_THREAD_FUNNELED, &provided);
  MPI_Comm_rank(MPI_COMM_WORLD, &rank_);
  MPI_Comm_size(MPI_COMM_WORLD, &ranks_);
  MPI_Comm here;
  // Groups the ranks that share memory; their count lets main divide a machine's cores among them.
  MPI_Comm_split_type(MPI_COMM_WORLD, MPI_COMM_TYPE_SHARED, 0, MPI_INFO_NULL, &here);
  MPI_Comm_size(here, &ranks_here_);
  MPI_Comm_free(&here);
}

MpiSession::~MpiSession() {
  MPI_Finalize();
}

uint64_t MpiSession::Broadcast(uint64_t x) {
  // Each rank passes a value, but all of them return rank 0's.
  MPI_Bcast(&x, 1, MPI_UINT64_T, 0, MPI_COMM_WORLD);
  return x;
}

void RunPlayersOverRanks(const PlayersRun& run, const PlayerSink& sink, const PlayersTick& tick) {
  int rank = 0;
  int ranks = 1;
  MPI_Comm_rank(MPI_COMM_WORLD, &rank);
  MPI_Comm_size(MPI_COMM_WORLD, &ranks);
  // With 30 day balances asked for, a player takes 35 doubles.
  const std::size_t stride = kFigures + (run.day_balances ? run.days : 0);

  const uint64_t begin = ShareStart(run.players, rank, ranks);
  PlayersRun share = run;
  share.players = ShareStart(run.players, rank + 1, ranks) - begin;
  // Player i plays seed first_seed + i, whichever rank plays it.
  share.first_seed = run.first_seed + begin;

  std::vector<double> mine;
  mine.reserve(share.players * stride);
  int failure = kNone;
  int number = 0;
  std::string message;
  std::exception_ptr error;
  try {
    // A rank without players, where there are more ranks than players, still takes part in the
    // gathers below.
    if (share.players > 0) {
      RunPlayers(
          share,
          [&](uint64_t, const PlayerResult& r) {
            // This order must match the unpacking below.
            mine.insert(mine.end(), {r.balance, r.hours, r.per_hour, r.first_hits, r.jackpots});
            mine.insert(mine.end(), r.day_balances.begin(), r.day_balances.end());
          },
          [&](uint64_t done, uint64_t spins) {
            // Progress shows rank 0's own share only.
            if (rank == 0) tick(done, spins);
          });
    }
  } catch (const RuntimeError& e) {
    failure = kPlay;
    number = e.number();
    message = e.description();
    error = std::current_exception();
  } catch (const std::exception& e) {
    failure = kOther;
    message = e.what();
    error = std::current_exception();
  }

  // Every rank learns which ranks failed; the first one tells rank 0 why.
  std::vector<int> failures(static_cast<std::size_t>(ranks));
  // A rank comes here whether it failed or not, so no rank is left waiting alone in a collective
  // call.
  MPI_Allgather(&failure, 1, MPI_INT, failures.data(), 1, MPI_INT, MPI_COMM_WORLD);
  int first = -1;
  for (int r = 0; r < ranks && first < 0; ++r) {
    if (failures[static_cast<std::size_t>(r)] != kNone) first = r;
  }
  if (first >= 0) {
    // The first failing rank rethrows its own error; one other than rank 0 first sends rank 0 the
    // message's length and number (tag 0) and its text (tag 1).
    if (rank == first && error) {
      if (rank != 0) {
        const int head[2] = {static_cast<int>(message.size()), number};
        MPI_Send(head, 2, MPI_INT, 0, 0, MPI_COMM_WORLD);
        MPI_Send(message.data(), head[0], MPI_CHAR, 0, 1, MPI_COMM_WORLD);
      }
      std::rethrow_exception(error);
    }
    // When rank 0 is not the first to fail, it raises the first one's kind of error from what that
    // rank sent.
    if (rank == 0) {
      int head[2] = {0, 0};
      MPI_Recv(head, 2, MPI_INT, first, 0, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
      std::string text(static_cast<std::size_t>(head[0]), '\0');
      MPI_Recv(text.data(), head[0], MPI_CHAR, first, 1, MPI_COMM_WORLD, MPI_STATUS_IGNORE);
      if (failures[static_cast<std::size_t>(first)] == kPlay) {
        throw RuntimeError(head[1], kErrorSource, text);
      }
      throw std::runtime_error(text);
    }
    throw std::runtime_error("another rank failed");
  }

  // One element per player, so that the counts stay small for any number of days.
  MPI_Datatype result_type;
  // One element per player keeps the gather's counts and offsets in players, not doubles.
  MPI_Type_contiguous(static_cast<int>(stride), MPI_DOUBLE, &result_type);
  MPI_Type_commit(&result_type);
  std::vector<int> counts;
  std::vector<int> offsets;
  std::vector<double> all;
  if (rank == 0) {
    counts.resize(static_cast<std::size_t>(ranks));
    offsets.resize(static_cast<std::size_t>(ranks));
    for (int r = 0; r < ranks; ++r) {
      const uint64_t start = ShareStart(run.players, r, ranks);
      counts[static_cast<std::size_t>(r)] =
          static_cast<int>(ShareStart(run.players, r + 1, ranks) - start);
      offsets[static_cast<std::size_t>(r)] = static_cast<int>(start);
    }
    all.resize(run.players * stride);
  }
  // Each share lands at its own start, so all holds the players in seed order.
  MPI_Gatherv(mine.data(), static_cast<int>(share.players), result_type, all.data(), counts.data(),
              offsets.data(), result_type, 0, MPI_COMM_WORLD);
  MPI_Type_free(&result_type);
  if (rank != 0) return;

  for (uint64_t i = 0; i < run.players; ++i) {
    const double* f = all.data() + i * stride;
    PlayerResult r{.balance = f[0],
                   .hours = f[1],
                   .per_hour = f[2],
                   .first_hits = f[3],
                   .jackpots = f[4],
                   .day_balances = std::vector<double>(f + kFigures, f + stride)};
    sink(i, r);
  }
}

}  // namespace pokomaru::cli
