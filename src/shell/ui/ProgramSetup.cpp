#include "shell/ui/ProgramSetup.h"

#include <QApplication>

#include "platform/ui/QtTranslation.h"

namespace ked {

void SetUpProgram(QApplication& application) {
  QApplication::setApplicationName("Utilitaire");
  QApplication::setApplicationDisplayName("Utilitaire");
  InstallQtTranslation(application);
}

}  // namespace ked
