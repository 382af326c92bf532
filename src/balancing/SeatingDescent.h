#pragma once
// A good seating found in a few milliseconds by exchanging the ranks of two
// tables while that lowers the sum of squares, from several starting seatings.
// The search offers it before walking, so that its bounds bite from the start;
// it changes how fast the search ends, never what it finds.
#include "balancing/SeatingModel.h"

namespace ked {

// Rank 1 stays at table 1. `starts` random starting seatings besides the
// serpentine, drawn from a fixed seed: the same seating every time.
Seating DescentSeating(const SeatingModel& model, int starts = 24);

}  // namespace ked
