#include "scales/ScaleListings.h"

#include "scales/GanaSession.h"
#include "scales/VpSession.h"

namespace ked {

std::string VpLine(const VpSession& session, const LocaleFormat& locale) {
  return session.WinnerText(locale) + " " + session.LoserText(locale);
}

std::string VpScaleListing(const VpSession& session, const LocaleFormat& locale) {
  std::string out;
  for (int i = 0; i < kVpScaleRows; ++i)
    out += *session.ReportValue("d_i", i, locale) + " " + *session.ReportValue("d_PvG", i, locale) +
           " " + *session.ReportValue("d_PvP", i, locale) + "\n";
  return out;
}

std::string VpLine(int deals, int imps, const LocaleFormat& locale) {
  VpSession session;
  if (!session.SetDeals(deals) || !session.SetImps(imps)) return "";
  return VpLine(session, locale);
}

std::string VpScaleListing(int deals, const LocaleFormat& locale) {
  VpSession session;
  if (!session.SetDeals(deals)) return "";
  return VpScaleListing(session, locale);
}

std::string GanaListing(const GanaSession& session, const LocaleFormat& locale) {
  const auto& series = session.Series();
  return series[0] + " " + series[1] + " " + series[2] + "\n" + session.TimeText(0, locale) +
         " " + session.TimeText(1, locale) + " " + session.TimeText(2, locale) + " " +
         session.TimeText(3, locale) + "\n";
}

std::string GanaListing(int boards, bool screens, int startSecondsOfDay,
                        const LocaleFormat& locale) {
  GanaSession session;
  if (!session.SetBoards(boards) || !session.SetStart(startSecondsOfDay)) return "";
  session.SetScreens(screens);
  return GanaListing(session, locale);
}

}  // namespace ked
