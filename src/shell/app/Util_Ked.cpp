// Util_Ked: the toolbox of the committee's tournament directors.
#include <QApplication>
#include <QLocale>

#include "balancing/ui/BalancingReportFields.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/ProgramFonts.h"
#include "platform/ui/QtPlatform.h"
#include "platform/ui/QtText.h"
#include "platform/ui/SingleInstance.h"
#include "pool/ui/PoolReport.h"
#include "report/ReportDocument.h"
#include "report/ReportFields.h"
#include "report/ui/BuildProgressWindow.h"
#include "report/ui/QtTextMeasure.h"
#include "report/ui/ReportPreview.h"
#include "report/ui/TemplateDesigner.h"
#include "scales/ui/TUtilGhaF.h"
#include "scales/ui/VpScaleReport.h"
#include "shell/ui/AppWindows.h"
#include "shell/ui/ProgramSetup.h"
#include "shell/ui/TUtilf.h"

int main(int argc, char** argv) {
  // No exception out of a handler ends the program: it is told, and the program goes on.
  ked::GuardedApplication app(argc, argv);
  ked::SetUpProgram(app);
  ked::AddProgramFonts(QApplication::applicationDirPath());

  ked::QtPlatform platform;
  app.SetTell([&platform](const std::string& message) {
    platform.MessageBox(ked::MessageKind::Error, message, ked::BtnOk);
  });
  platform.previewWindow = [&](const ked::ReportDocument& document) {
    ked::ShowReportPreviewWindow(document, platform);
  };
  ked::InstallQtTextMeasure();  // the engine measures each text against its box
  ked::SetReportBuildProgressFactory(
      [](const std::string& title) { return ked::MakeBuildProgressWindow(title); });
  platform.designerWindow = [&](const std::string& path) { ked::ShowTemplateDesigner(path, platform); };
  // The designer's lists of variables, each kept beside its window's value callback.
  ked::RegisterReportFields(ked::kPoolTemplate, ked::PoolReportFields());
  ked::RegisterReportFields("Equilibrage.frf", ked::BalancingReportFields());
  ked::RegisterReportFields(ked::kVpScaleTemplate, ked::VpScaleReportFields());
  ked::RegisterReportFields("ghanafm.frf", ked::GanaReportFields());
  ked::RegisterReportFields("ghanagk.frf", ked::GanaReportFields());
  // The program's folder, or the user's for what it writes when it is installed.
  const auto files = ked::ProgramFiles::OfRunningProgram();
  // Already running from this folder for this user: that copy comes to the front.
  ked::SingleInstance instance(files.ProgramFolder() + "\n" + ked::UserDataHome());
  if (instance.HandedOver()) return 0;
  ked::AppContext context{platform, files, ked::LocaleFormatFrom(QLocale())};
  ked::AppWindows windows(context);
  // The update check may already have ended the program.
  if (windows.main->terminateRequested()) return 0;
  QObject::connect(windows.main.get(), &ked::TUtilf::terminate, &app, &QApplication::quit,
                   Qt::QueuedConnection);
  instance.OnActivationRequested([main = windows.main.get()] {
    main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    main->show();
    main->raise();
    main->activateWindow();
  });
  windows.main->show();
  return app.exec();
}
