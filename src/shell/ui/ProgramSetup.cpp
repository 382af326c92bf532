#include "shell/ui/ProgramSetup.h"

#include <QApplication>

#include "platform/ui/FocusMarker.h"
#include "platform/ui/QtTranslation.h"

namespace ked {

void SetUpProgram(QApplication& application) {
  // The application's title; not its display name, which Qt on Linux would
  // append to every window's caption.
  QApplication::setApplicationName("Utilitaire");
  InstallQtTranslation(application);
  ShowFocusMarker(application);
}

}  // namespace ked
