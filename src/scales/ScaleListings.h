#pragma once
// The calculators' results as ked-cli prints them, one line per row, UTF-8.
// They are read from the windows' sessions, so the command and the windows
// give the same figures.
#include <string>

#include "platform/LocaleFormat.h"

namespace ked {

class GanaSession;
class VpSession;

// "<winner> <loser>", "10,33 9,67", for the deals and the difference on screen.
std::string VpLine(const VpSession& session, const LocaleFormat& locale);
// The printed scale of the session's deals: kVpScaleRows lines "<i> <winner> <loser>".
std::string VpScaleListing(const VpSession& session, const LocaleFormat& locale);
// The same for numbers within the window's ranges; "" outside them.
std::string VpLine(int deals, int imps, const LocaleFormat& locale);
std::string VpScaleListing(int deals, const LocaleFormat& locale);

// "1-14 15-28 29-42" then "14:00:00 15:55:30 17:51:00 19:46:30": the series
// and the four times of the session.
std::string GanaListing(const GanaSession& session, const LocaleFormat& locale);
// The same for boards within the window's range and a time of day; "" otherwise.
std::string GanaListing(int boards, bool screens, int startSecondsOfDay,
                        const LocaleFormat& locale);

}  // namespace ked
