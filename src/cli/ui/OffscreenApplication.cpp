/*
 * Starts a QGuiApplication that can draw without a display: it selects the offscreen platform and
 * creates a temporary runtime folder, each only where the environment has none. It then adds the
 * program's fonts.
 */
#include "cli/ui/OffscreenApplication.h"

#include <QDir>
#include <QFile>

#include "platform/ui/ProgramFonts.h"

namespace ked::cli {

OffscreenApplication::OffscreenApplication() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    // QTemporaryDir makes the folder 0700, the rights Qt asks of a runtime folder.
    auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/ked-cli-runtime-XXXXXX");
    if (dir->isValid()) {
      qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir->path()));
      runtimeDir_ = std::move(dir);
    }
  }
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  AddProgramFonts(QCoreApplication::applicationDirPath());
}

OffscreenApplication::~OffscreenApplication() {
  // The application goes first, while XDG_RUNTIME_DIR is still set; runtimeDir_ removes its folder
  // after this body, when the members are destroyed.
  app_.reset();
  if (runtimeDir_) qunsetenv("XDG_RUNTIME_DIR");
}

}  // namespace ked::cli
