#include "pool/PerfectMatchings.h"

#include <bit>

namespace ked {

namespace {
int Lowest(uint32_t set) { return std::countr_zero(set); }
uint32_t Bit(int team) { return uint32_t{1} << team; }
}  // namespace

PerfectMatchings::PerfectMatchings(int teams)
    : n_(teams), memo_(size_t{1} << teams) {
  const uint32_t all = (uint32_t{1} << teams) - 1;
  for (int t = 0; t < teams; ++t) partners_[t] = all & ~Bit(t);
}

void PerfectMatchings::Forbid(int a, int b) {
  partners_[a - 1] &= ~Bit(b - 1);
  partners_[b - 1] &= ~Bit(a - 1);
  // The counts are forgotten when next asked, once for all the matches of a round.
  stale_ = true;
}

void PerfectMatchings::ForgetCountsIfStale() {
  if (!stale_) return;
  ++age_;
  stale_ = false;
}

uint64_t PerfectMatchings::CountOf(uint32_t teams) {
  if (teams == 0) return 1;
  Known& known = memo_[teams];
  if (known.age == age_) return known.count;
  const int first = Lowest(teams);
  const uint32_t rest = teams & ~Bit(first);
  uint64_t total = 0;
  for (uint32_t options = rest & partners_[first]; options != 0; options &= options - 1)
    total += CountOf(rest & ~Bit(Lowest(options)));
  known = {total, age_};
  return total;
}

uint64_t PerfectMatchings::Count() {
  ForgetCountsIfStale();
  return CountOf((uint32_t{1} << n_) - 1);
}

bool PerfectMatchings::VisitFrom(uint32_t left, uint32_t free,
                                 const std::array<int, kPoolMaxTeams>& forced, Candidate& partial,
                                 int position,
                                 const std::function<bool(const Candidate&)>& visit) {
  if (left == 0) return visit(partial);
  const int first = Lowest(left);
  const uint32_t rest = left & ~Bit(first);
  // A forced team has its one partner; a free one tries, smallest first, every
  // partner that still lets the other free teams be paired.
  const uint32_t options = forced[first] >= 0 ? Bit(forced[first]) : rest & free & partners_[first];
  for (uint32_t o = options; o != 0; o &= o - 1) {
    const int partner = Lowest(o);
    const uint32_t after = rest & ~Bit(partner);
    if (forced[first] < 0 && CountOf(after & free) == 0) continue;
    Candidate next = partial;
    next.order[position] = static_cast<uint8_t>(first + 1);
    next.order[position + 1] = static_cast<uint8_t>(partner + 1);
    next.pairs.Add(first + 1, partner + 1);
    if (VisitFrom(after, free, forced, next, position + 2, visit)) return true;
  }
  return false;
}

std::optional<Candidate> PerfectMatchings::FirstHolding(
    const std::vector<TeamPair>& required, const std::function<bool(const Candidate&)>& accept) {
  ForgetCountsIfStale();
  std::array<int, kPoolMaxTeams> forced;
  forced.fill(-1);
  uint32_t free = (uint32_t{1} << n_) - 1;
  for (const auto& [a, b] : required) {
    forced[a - 1] = b - 1;
    forced[b - 1] = a - 1;
    free &= ~(Bit(a - 1) | Bit(b - 1));
  }
  if (CountOf(free) == 0) return std::nullopt;
  std::optional<Candidate> found;
  Candidate partial;
  VisitFrom((uint32_t{1} << n_) - 1, free, forced, partial, 0, [&](const Candidate& c) {
    if (!accept(c)) return false;
    found = c;
    return true;
  });
  return found;
}

std::optional<Candidate> PerfectMatchings::FirstHolding(const std::vector<TeamPair>& required) {
  return FirstHolding(required, [](const Candidate&) { return true; });
}

std::vector<Candidate> PerfectMatchings::List() {
  std::vector<Candidate> out;
  ForgetCountsIfStale();
  std::array<int, kPoolMaxTeams> forced;
  forced.fill(-1);
  Candidate partial;
  VisitFrom((uint32_t{1} << n_) - 1, (uint32_t{1} << n_) - 1, forced, partial, 0,
            [&](const Candidate& c) {
              out.push_back(c);
              return false;
            });
  return out;
}

}  // namespace ked
