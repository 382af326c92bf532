/*
 * Splits a number of places among centres in proportion to their entries, by largest remainder,
 * and formats a share. Each share is held in ten-thousandths, so its whole places and its fraction
 * are integer arithmetic.
 */
#include "organisation/Distribution.h"

#include <cstddef>

#include "organisation/RuntimeArithmetic.h"

namespace ked::orga {

std::vector<CentreShare> DistributePlaces(int places, const std::vector<int>& entries) {
  long double total = 0;
  for (int e : entries) total += e;

  std::vector<CentreShare> shares(entries.size());
  std::vector<int64_t> fraction(entries.size());
  int remaining = places;
  for (std::size_t n = 0; n < entries.size(); ++n) {
    CentreShare& c = shares[n];
    // Places times entries over all entries. With every entry zero, this is 0/0, and Divide throws
    // the invalid-operation failure.
    c.share = ToCurrency(Divide(static_cast<long double>(places) * entries[n], total)).raw;
    fraction[n] = c.share % 10000;  // sign of the share, as the runtime's Frac
    // The share is marked when its fraction lies strictly between 0.34 and 0.66.
    c.nearHalf = fraction[n] > 3400 && fraction[n] < 6600;
    c.places = static_cast<int>(c.share / 10000);  // toward zero
    remaining -= c.places;
  }
  // Largest remainder; on a tie the highest-numbered centre wins.
  while (remaining > 0 && !shares.empty()) {
    std::size_t best = 0;
    for (std::size_t n = 0; n < shares.size(); ++n)
      if (fraction[n] >= fraction[best]) best = n;
    ++shares[best].places;
    // Zeroing the fraction keeps a centre from taking a second extra place before every other
    // centre has had its turn.
    fraction[best] = 0;
    --remaining;
  }
  return shares;
}

std::string ShareText(int64_t tenThousandths, const LocaleFormat& locale) {
  return FormatFixed(static_cast<double>(tenThousandths) / 10000.0, 6, false, locale);
}

}  // namespace ked::orga
