#include "platform/ui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ked {
namespace {
// A catalogue for the user's locale, else the French one.
bool InstallCatalogue(QCoreApplication& application, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(&application);
  if (translator->load(QLocale(), name, "_", folder) ||
      translator->load(QLocale(QLocale::French, QLocale::France), name, "_", folder)) {
    QCoreApplication::installTranslator(translator);
    return true;
  }
  delete translator;
  return false;
}
}  // namespace

bool InstallQtTranslation(QCoreApplication& application) {
  const bool qt = InstallCatalogue(application, "qtbase",
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // Installed last, asked first: it only holds what Qt's lacks.
  InstallCatalogue(application, "util_ked", ":/translations");
  return qt;
}

}  // namespace ked
