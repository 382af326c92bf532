#include "shell/ui/TUtilFMod.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/FileIO.h"
#include "platform/Messages.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowActivation.h"
#include "shell/DocumentLibrary.h"

namespace ked {
namespace {
constexpr const char* kCaption =
    "Configuration de l'application à son Comité et mise à jour des imprimés ";
constexpr const char* kSaveCaption = "Enregistrer les :\n- Configurations\n- Paramêtres    ";

// Fields whose characters are shown as one mark each.
constexpr const char* kPasswordMarks = "QLineEdit { lineedit-password-character: 63; }";  // '?'
constexpr const char* kServerMarks = "QLineEdit { lineedit-password-character: 42; }";    // '*'

QGroupBox* NewPanel(QWidget* parent, const char* name, const QString& title) {
  auto* panel = new QGroupBox(title, parent);
  panel->setObjectName(name);
  return panel;
}
}  // namespace

TUtilFMod::TUtilFMod(AppContext& context, CommitteeConfig& committee, QWidget* parent)
    : KedWindow(context, "TUtilFMod", parent), session_(committee, context.locale) {
  setWindowTitle(kCaption);
  // The contacts are those read at start; activations do not read them again.

  // Three columns, so that the window fits a laptop's screen: the names and
  // the servers, the parameters, the password and the buttons. The panels are
  // made in the order of the keyboard's focus.
  QWidget* names = BuildNamesPanel();
  QWidget* password = BuildPasswordPanel();
  QWidget* parameters = BuildParametersPanel();
  QWidget* forms = BuildFormsPanel();
  QWidget* ftp = BuildServerPanel("PanelFtp",
                                  "Configuration du serveur FTP de réception des fichiers", 2,
                                  {"Hôte", "Identifiant", "Mot de passe", "Répertoire du serveur :"});
  QWidget* templates = BuildTemplatesPanel();
  QWidget* smtp = BuildServerPanel("PanelSmtp",
                                   "Configuration du serveur SMTP d'envoi de courriel", 6,
                                   {"Hôte", "Identifiant", "Mot de passe",
                                    "Adresse du destinataire : "});
  BtEnregistrer_ = NewButton("BtEnregistrer", kSaveCaption, &TUtilFMod::BtEnregistrerClick);
  BtEnregistrer_->setEnabled(false);

  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  for (QWidget* panel : {names, ftp, smtp}) left->addWidget(panel);
  left->addStretch();
  columns->addLayout(left, 1);
  columns->addWidget(parameters, 0, Qt::AlignTop);
  auto* right = new QVBoxLayout;
  for (QWidget* panel : {password, forms, templates, static_cast<QWidget*>(BtEnregistrer_)})
    right->addWidget(panel);
  right->addStretch();
  columns->addLayout(right);
  // What is typed goes to the session as it is typed.
  for (QLineEdit* field : numbers_) connect(field, &QLineEdit::textChanged, this, &TUtilFMod::FieldChanged);
  for (size_t i = 1; i < names_.size(); ++i)
    connect(names_[i], &QLineEdit::textChanged, this, &TUtilFMod::FieldChanged);
  // Back from its own boxes and from the designer, the window locks again too.
  WatchActivation(this, [this] { FormActivate(); }, OwnDialogs::Activation);
}

QLineEdit* TUtilFMod::NewField(const QString& name) {
  auto* field = new QLineEdit(this);
  field->setObjectName(name);
  return field;
}

QPushButton* TUtilFMod::NewButton(const char* name, const QString& caption,
                                  void (TUtilFMod::*click)()) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this, click);
  return button;
}

QWidget* TUtilFMod::BuildNamesPanel() {
  QGroupBox* panel = NewPanel(this, "PanelConfiguration", "Configuration de l'application");
  auto* grid = new QGridLayout(panel);
  names_[1] = NewField("EdCpNm1");
  grid->addWidget(new QLabel("Comité ", panel), 0, 0);
  grid->addWidget(names_[1], 0, 1);
  QGroupBox* assistance = NewPanel(panel, "PanelAssistance", "Assistance Régionale");
  auto* contacts = new QGridLayout(assistance);
  names_[10] = NewField("EdCpNm10");
  names_[11] = NewField("EdCpNm11");
  contacts->addWidget(new QLabel("Magic Contest:", assistance), 0, 0);
  contacts->addWidget(names_[10], 0, 1);
  contacts->addWidget(new QLabel("Arbitrage :", assistance), 1, 0);
  contacts->addWidget(names_[11], 1, 1);
  grid->addWidget(assistance, 1, 0, 1, 2);
  return panel;
}

QWidget* TUtilFMod::BuildPasswordPanel() {
  auto* panel = new QWidget(this);
  auto* box = new QVBoxLayout(panel);
  box->addWidget(new QLabel("Mot de passe", panel));
  EditPasseword_ = NewField("EditPasseword");
  EditPasseword_->setEchoMode(QLineEdit::Password);
  EditPasseword_->setStyleSheet(kPasswordMarks);
  connect(EditPasseword_, &QLineEdit::textChanged, this, &TUtilFMod::EditPassewordChange);
  connect(EditPasseword_, &QLineEdit::returnPressed, this, &TUtilFMod::EditPassewordReturn);
  box->addWidget(EditPasseword_);
  BtQuitter_ = NewButton("BtQuitter", "Quitter", &TUtilFMod::BtQuitterClick);
  box->addWidget(BtQuitter_);
  box->addStretch();
  return panel;
}

QWidget* TUtilFMod::BuildParametersPanel() {
  QGroupBox* panel = NewPanel(this, "PanelParametres", "Paramètres");
  PanelParametres_ = panel;
  panel->setEnabled(false);  // until the password: the tariffs and amounts are only shown
  auto* columns = new QGridLayout(panel);
  const auto& fields = ConfigNumberFields();
  for (size_t i = 0; i < kConfigNumberCount; ++i) {
    numbers_[i] = NewField(QString::fromStdString(fields[i].control));
    numbers_[i]->setAlignment(Qt::AlignRight);
    numbers_[i]->setFixedWidth(80);
  }
  auto number = [&](const char* control) {
    for (size_t i = 0; i < kConfigNumberCount; ++i)
      if (fields[i].control == control) return numbers_[i];
    return static_cast<QLineEdit*>(nullptr);
  };

  QGroupBox* fees = NewPanel(panel, "PanelFrais", "Frais d'arbitrage");
  auto* feeGrid = new QGridLayout(fees);
  struct FeeRow {
    const char* label;
    const char* first;
    const char* second;
  };
  const FeeRow rows[] = {
      {"Tarif A", "EdFrA1", "EdFrA2"},       {"Tarif B", "EdFrB1", "EdFrB2"},
      {"Tarif C", "EdFrC1", "EdFrC2"},       {"Tarif D", "EdFrD1", nullptr},
      {"Tarif E", "EdFrE1", "EdFrE2"},       {"Tarif F", "EdFrF1", nullptr},
      {"Duplication étuis", "EdFrEt", nullptr}, {"Compèt Double", "EdFrCd", nullptr},
      {"Remb. Kilométr.", "EdFrKi", nullptr}, {"Plaf. Hotel", "EdFrHo", nullptr},
      {"Plaf. Repas", "EdFrRe", nullptr},
  };
  int r = 0;
  for (const FeeRow& row : rows) {
    feeGrid->addWidget(new QLabel(row.label, fees), r, 0);
    feeGrid->addWidget(number(row.first), r, 1);
    if (row.second) feeGrid->addWidget(number(row.second), r, 2);
    ++r;
  }
  columns->addWidget(fees, 0, 0);  // the accounts below: the window stays narrow

  QGroupBox* accounts = NewPanel(panel, "PanelComptable", "Document Comptable");
  auto* accountGrid = new QGridLayout(accounts);
  accountGrid->addWidget(new QLabel("Droits de table", accounts), 0, 0, 1, 5);
  for (int i = 0; i < 10; ++i)
    accountGrid->addWidget(number(("EdCpEg" + std::to_string(i)).c_str()), 1 + i / 5, i % 5);
  accountGrid->addWidget(new QLabel("Droits d'inscription", accounts), 3, 0, 1, 5);
  for (int i = 0; i < 9; ++i)
    accountGrid->addWidget(number(("EdCpIn" + std::to_string(i)).c_str()), 4 + i / 5, i % 5);
  accountGrid->setRowStretch(6, 1);
  columns->addWidget(accounts, 1, 0);
  return panel;
}

QWidget* TUtilFMod::BuildServerPanel(const char* name, const QString& title, int firstField,
                                     const QStringList& labels) {
  QGroupBox* panel = NewPanel(this, name, title);
  panel->setEnabled(false);  // kept for a later use of the servers
  auto* grid = new QGridLayout(panel);
  for (int i = 0; i < labels.size(); ++i) {
    QLineEdit* field = NewField(QString("EdCpNm%1").arg(firstField + i));
    field->setEchoMode(QLineEdit::Password);
    field->setStyleSheet(kServerMarks);
    names_[firstField + i] = field;
    grid->addWidget(new QLabel(labels[i], panel), i / 2, (i % 2) * 2);
    grid->addWidget(field, i / 2, (i % 2) * 2 + 1);
  }
  return panel;
}

QWidget* TUtilFMod::BuildFormsPanel() {
  QGroupBox* panel = NewPanel(this, "PanelImprimes", "Imprimés");
  auto* box = new QVBoxLayout(panel);
  BtTache_ = NewButton("BtTache", "Tâches Arb.", &TUtilFMod::BtTacheClick);
  BtAppel_ = NewButton("BtAppel", "Appel", &TUtilFMod::BtAppelClick);
  Btcrendarb_ = NewButton("Btcrendarb", "compte rendu", &TUtilFMod::BtcrendarbClick);
  BpFrais_ = NewButton("BpFrais", "Frais Arbitrage", &TUtilFMod::BpFraisClick);
  BtComptgt_ = NewButton("BtComptgt", "Comptabilité", &TUtilFMod::BtComptgtClick);
  BtCommi_ = NewButton("BtCommi", "Comission d'appel", &TUtilFMod::BtCommiClick);
  for (QPushButton* b : {BtTache_, BtAppel_, Btcrendarb_, BpFrais_, BtComptgt_, BtCommi_})
    box->addWidget(b);
  box->addStretch();
  return panel;
}

QWidget* TUtilFMod::BuildTemplatesPanel() {
  auto* panel = new QGroupBox(this);
  panel->setObjectName("PanelEnregistrement");
  auto* box = new QVBoxLayout(panel);
  for (const char* line : {"Enregistrement", "des fichiers", "Word", "Excel"}) {
    auto* label = new QLabel(line, panel);
    label->setAlignment(Qt::AlignHCenter);
    box->addWidget(label);
  }
  BtEnregistre_ = NewButton("BtEnregistre", "Enregistrer", &TUtilFMod::BtEnregistreClick);
  box->addWidget(BtEnregistre_);
  return panel;
}

void TUtilFMod::FormActivate() {
  // Where the director was typing: given back below once the field is in reach again.
  QPointer<QWidget> typingIn = focusWidget();
  BtEnregistrer_->setText(kSaveCaption);
  if (!session_.Activate(ctx_.ProgramFile(kConfigFileName))) return;  // typed work kept
  ShowConfiguration();
  PanelParametres_->setEnabled(false);
  for (QLineEdit* field : numbers_) field->setEnabled(false);
  for (size_t i = 1; i < names_.size(); ++i) names_[i]->setEnabled(false);
  for (QPushButton* b : {BtEnregistrer_, BtAppel_, BtComptgt_, Btcrendarb_, BtEnregistre_,
                         BtTache_, BpFrais_, BtCommi_})
    b->setEnabled(false);
  EditPasseword_->clear();
  EditPasseword_->setEnabled(true);
  // Once given, the password holds for the rest of the program's session.
  if (session_.Unlocked()) Unlock();
  if (typingIn && typingIn->isEnabled()) typingIn->setFocus();
}

void TUtilFMod::ShowConfiguration() {
  const ConfigurationEntries& shown = session_.Entries();
  showing_ = true;  // the fields follow the session: nothing typed
  for (size_t i = 0; i < kConfigNumberCount; ++i) numbers_[i]->setText(Q(shown.numbers[i]));
  names_[1]->setText(Q(shown.committeeName));
  for (size_t i = 0; i < 4; ++i) {
    names_[2 + i]->setText(Q(shown.ftp[i]));
    names_[6 + i]->setText(Q(shown.smtp[i]));
  }
  names_[10]->setText(Q(shown.magicContestContact));
  names_[11]->setText(Q(shown.refereeContact));
  showing_ = false;
}

void TUtilFMod::FieldChanged() {
  if (!showing_) session_.Typed(FieldTexts());
}

ConfigurationEntries TUtilFMod::FieldTexts() const {
  ConfigurationEntries entries;
  for (size_t i = 0; i < kConfigNumberCount; ++i) entries.numbers[i] = S(numbers_[i]->text());
  entries.committeeName = S(names_[1]->text());
  for (size_t i = 0; i < entries.ftp.size(); ++i) entries.ftp[i] = S(names_[2 + i]->text());
  for (size_t i = 0; i < entries.smtp.size(); ++i) entries.smtp[i] = S(names_[6 + i]->text());
  entries.magicContestContact = S(names_[10]->text());
  entries.refereeContact = S(names_[11]->text());
  return entries;
}

std::string TUtilFMod::UnsavedWork() const {
  return session_.UnsavedWork();
}

void TUtilFMod::closeEvent(QCloseEvent* event) {
  if (session_.Edited()) {
    if (ctx_.platform.MessageBox(MessageKind::Confirmation, kConfigurationNotSavedQuestion,
                                 BtnYes | BtnNo) != BtnYes) {
      event->ignore();
      return;
    }
    session_.GiveUp();
    ShowConfiguration();  // given up: the fields show the record again
  }
  KedWindow::closeEvent(event);
}

void TUtilFMod::EditPassewordReturn() {
  if (session_.PasswordConfirmed(S(EditPasseword_->text())) != PasswordAnswer::Wrong) return;
  ctx_.platform.MessageBox(MessageKind::Warning, kWrongPasswordMessage, BtnOk);
  EditPasseword_->clear();
  EditPasseword_->setFocus();
}

void TUtilFMod::EditPassewordChange() {
  if (session_.PasswordTyped(S(EditPasseword_->text())) == PasswordAnswer::Unlocked) Unlock();
}

void TUtilFMod::Unlock() {
  BtAppel_->setEnabled(true);
  Btcrendarb_->setEnabled(true);
  BtEnregistre_->setEnabled(true);
  BtTache_->setEnabled(true);
  BpFrais_->setEnabled(true);
  BtCommi_->setEnabled(true);
  for (size_t i = 1; i < names_.size(); ++i) names_[i]->setEnabled(true);
  // The password field goes out of reach: its focus goes to the committee's
  // name, not to "Quitter", which the Enter typed after a password would press.
  if (EditPasseword_->hasFocus()) names_[1]->setFocus();
  EditPasseword_->clear();
  EditPasseword_->setEnabled(false);
  // The tariffs and amounts, in the user's locale, saved with the rest.
  PanelParametres_->setEnabled(true);
  for (QLineEdit* field : numbers_) field->setEnabled(true);
  // The committee may also save the names it has just unlocked.
  BtEnregistrer_->setEnabled(true);
}

void TUtilFMod::BtQuitterClick() { close(); }

void TUtilFMod::DesignForm(const std::string& button) {
  std::string path;
  for (const CommitteeForm& form : CommitteeForms()) {
    if (button != form.button) continue;
    path = ctx_.ProgramFile(form.templateFile);
    // The designer saves into the template it edits: the copy the program may write.
    if (FileExists(path)) path = ctx_.WrittenFile(form.templateFile);
  }
  // Another form's template must never be edited in place of a missing one.
  if (!report_.OpenTemplate(path)) {
    ctx_.platform.ShowMessage(MissingFileMessage(path));
    return;
  }
  EditTemplate(report_, ctx_.platform);
}

void TUtilFMod::BtTacheClick() { DesignForm("BtTache"); }
void TUtilFMod::BtAppelClick() { DesignForm("BtAppel"); }
void TUtilFMod::BtcrendarbClick() { DesignForm("Btcrendarb"); }
void TUtilFMod::BpFraisClick() { DesignForm("BpFrais"); }
void TUtilFMod::BtComptgtClick() { DesignForm("BtComptgt"); }
void TUtilFMod::BtCommiClick() { DesignForm("BtCommi"); }

void TUtilFMod::BtEnregistreClick() { SaveTemplates(ctx_.platform, ctx_.files); }

void TUtilFMod::BtEnregistrerClick() {
  const std::string ini = ctx_.WrittenFile(kConfigFileName);
  session_.Typed(FieldTexts());
  if (auto failure = session_.Save(ini)) {
    ctx_.platform.ShowMessage(*failure);
    return;
  }
  ShowConfiguration();
  emit saved();
  ctx_.platform.MessageBox(MessageKind::Information, ConfigurationSavedMessage(ini), BtnOk);
}

}  // namespace ked
