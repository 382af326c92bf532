#pragma once
// The configuration window: the committee's settings, unlocked by a password,
// the designer on the committee's printed forms and the save of the Word and
// Excel templates into the archive.
#include <array>
#include <memory>

#include "platform/ui/KedWindow.h"
#include "report/ReportEngine.h"
#include "shell/CommitteeConfig.h"
#include "shell/ConfigurationForm.h"
#include "shell/ConfigurationSession.h"

class QCloseEvent;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ked {

class TUtilFMod : public KedWindow {
  Q_OBJECT
 public:
  // `committee` is the program's record, read at start; the window keeps it.
  TUtilFMod(AppContext& context, CommitteeConfig& committee, QWidget* parent = nullptr);

  // Every time the window becomes the active one: reload and lock, unless
  // fields were typed and not saved yet (they stay as typed).
  void FormActivate();
  // Enter in the password field: a wrong password is told.
  void EditPassewordReturn();
  void EditPassewordChange();
  void BtQuitterClick();
  void BtTacheClick();
  void BtAppelClick();
  void BtcrendarbClick();
  void BpFraisClick();
  void BtComptgtClick();
  void BtCommiClick();
  void BtEnregistreClick();
  void BtEnregistrerClick();

  std::string UnsavedWork() const override;
  const ConfigurationSession& Session() const { return session_; }

 signals:
  // The configuration was written: the committee's record holds what it shows.
  void saved();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // What the fields show, as typed.
  ConfigurationEntries FieldTexts() const;
  // A field typed into: the session takes what the fields show.
  void FieldChanged();
  QWidget* BuildNamesPanel();
  QWidget* BuildParametersPanel();
  QWidget* BuildServerPanel(const char* name, const QString& title, int firstField,
                            const QStringList& labels);
  QWidget* BuildFormsPanel();
  QWidget* BuildTemplatesPanel();
  QWidget* BuildPasswordPanel();
  QLineEdit* NewField(const QString& name);
  QPushButton* NewButton(const char* name, const QString& caption, void (TUtilFMod::*click)());
  void ShowConfiguration();
  void DesignForm(const std::string& button);
  void Unlock();

  ConfigurationSession session_;
  bool showing_ = false;  // the fields are being set from the session
  TfrReport report_;
  QLineEdit* EditPasseword_ = nullptr;
  QGroupBox* PanelParametres_ = nullptr;
  std::array<QLineEdit*, kConfigNumberCount> numbers_{};  // in the order of the save
  std::array<QLineEdit*, 12> names_{};                    // EdCpNm1..EdCpNm11 at 1..11
  QPushButton* BtQuitter_ = nullptr;
  QPushButton* BtTache_ = nullptr;
  QPushButton* BtAppel_ = nullptr;
  QPushButton* Btcrendarb_ = nullptr;
  QPushButton* BpFrais_ = nullptr;
  QPushButton* BtComptgt_ = nullptr;
  QPushButton* BtCommi_ = nullptr;
  QPushButton* BtEnregistre_ = nullptr;
  QPushButton* BtEnregistrer_ = nullptr;
};

}  // namespace ked
