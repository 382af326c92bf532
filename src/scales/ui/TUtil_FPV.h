#pragma once
// "Calcul des barêmes : IMPs -> PV": the VP of one IMP difference, and the
// printed scale of a match length. A view of a VpSession: each field sends it
// its number once taken, and shows what it holds.
#include "platform/ui/KedWindow.h"
#include "report/ReportEngine.h"
#include "scales/VpSession.h"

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

  // What the window shows and prints.
  const VpSession& Session() const { return session_; }

 private:
  // The session's numbers and VP into the controls that show another.
  void Show();

  TypedSpinBox* SpDonnes;
  TypedSpinBox* SpImps;
  QLineEdit* EdGagnant;
  QLineEdit* EdPerdant;
  QPushButton* BtImpression;
  QPushButton* BtFermer;
  TfrReport frReport1;
  TfrUserDataset frUserDataset1{"frUserDataset1"};

  VpSession session_;
};

}  // namespace ked
