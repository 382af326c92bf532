#include "organisation/ui/TOrga_FOrga.h"

#include <QVBoxLayout>

#include "organisation/ui/ChoiceRadioGroup.h"

namespace ked {

using namespace orga;

TOrga_FOrga::TOrga_FOrga(AppContext& context, QWidget* parent)
    : KedWindow(context, "TOrga_FOrga", parent), session_(context.platform, context.locale) {
  setWindowTitle("Organisation des Compétitions");
  auto* layout = new QVBoxLayout(this);
  BuildTimetablePanel(layout);
  BuildPattonPanel(layout);
  BuildDistributionPanel(layout);
}

void TOrga_FOrga::SetCompetitionType(int item) {
  // Anything but an item of RgType selects none.
  session_.Timetable().SelectType(item >= 0 && item < RgType->count()
                                      ? static_cast<CompetitionType>(item)
                                      : CompetitionType::None);
  ShowTimetable();
}

int TOrga_FOrga::competitionType() const { return RgType->itemIndex(); }

void TOrga_FOrga::BtQuitterClick() { hide(); }

}  // namespace ked
