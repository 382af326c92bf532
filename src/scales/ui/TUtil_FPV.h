#pragma once
// "Calcul des barêmes : IMPs -> PV": the VP of one IMP difference, and the
// printed scale of a match length.
#include "platform/ui/KedWindow.h"
#include "report/ReportEngine.h"

class QLineEdit;
class QPushButton;

namespace ked {

class TypedSpinBox;

class TUtil_FPV : public KedWindow {
  Q_OBJECT
 public:
  explicit TUtil_FPV(AppContext& context, QWidget* parent = nullptr);

  void SpDonnesChange();
  void SpImpsChange();
  void BtImpressionClick();
  void BtFermerClick();
  void frReport1GetValue(const std::string& name, ReportValue& value);

 private:
  int Deals() const;
  int Imps() const;
  void ShowVp();

  TypedSpinBox* SpDonnes;
  TypedSpinBox* SpImps;
  QLineEdit* EdGagnant;
  QLineEdit* EdPerdant;
  QPushButton* BtImpression;
  QPushButton* BtFermer;
  TfrReport frReport1;
  TfrUserDataset frUserDataset1{"frUserDataset1"};
};

}  // namespace ked
