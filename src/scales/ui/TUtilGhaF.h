#pragma once
// The GaNa paperwork: table cards and route sheets of three teams on three
// tables over three series of boards. A view of a GanaSession: each field
// sends it its value once taken, and shows what it holds.
#include <array>

#include "platform/ui/KedWindow.h"
#include "report/ReportEngine.h"
#include "scales/GanaSession.h"
#include "scales/ui/GanaReport.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ked {

class TypedSpinBox;
class TypedTimeEdit;

class TUtilGhaF : public KedWindow {
  Q_OBJECT
 public:
  explicit TUtilGhaF(AppContext& context, QWidget* parent = nullptr);

  void NbEtuisChange();
  void Ho1Change();
  void RdBtAvecEcransClick();
  void RdBtSansEcranClick();
  void BpFichesClick();
  void BpViergeClick();
  void BpQuitterClick();
  void frReport1GetValue(const std::string& name, ReportValue& value);

  // Teams or tables typed over the defaults: nothing keeps them once the
  // program ends.
  std::string UnsavedWork() const override;

  // What the window shows and prints.
  const GanaSession& Session() const { return session_; }

 private:
  // The session's values into the controls that show another.
  void Show();
  void Print(const char* templateName);

  TypedSpinBox* NbEtuis;
  QRadioButton* RdBtAvecEcrans;
  QRadioButton* RdBtSansEcran;
  QLineEdit* EqA;
  QLineEdit* EqB;
  QLineEdit* EqC;
  QLineEdit* TaA;
  QLineEdit* TaB;
  QLineEdit* TaC;
  QLineEdit* SeA;
  QLineEdit* SeB;
  QLineEdit* SeC;
  TypedTimeEdit* Ho1;
  TypedTimeEdit* Ho2;
  TypedTimeEdit* Ho3;
  TypedTimeEdit* Ho4;
  QCheckBox* CkBxMiTemps;
  QPushButton* BpFiches;
  QPushButton* BpVierge;
  QPushButton* BpQuitter;
  TfrReport frReport1;
  TfrUserDataset frUserDataset1{"frUserDataset1"};

  GanaSession session_;
  // While the controls are written from the session, their signals are not the director's.
  bool showing_ = false;
};

}  // namespace ked
