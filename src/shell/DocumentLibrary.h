#pragma once
// The referee's documents of the program's folder, and the Word and Excel
// templates kept in the template archive "Util_Ked.bck".
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/ProgramFiles.h"

namespace ked {

inline constexpr const char* kTemplateArchiveName = "Util_Ked.bck";

// Opens a document of the program's folder with the desktop's application.
// With the presence test, an absent file gives the missing-file message instead.
void OpenDocument(Platform& platform, const ProgramFiles& files, const std::string& fileName,
                  bool presenceTest);

// Restores the template `fileName` alone from the template archive into the
// folder the program writes into (the program's folder, or the user's) and
// opens it. Nothing else of the archive is written.
void ExportTemplate(Platform& platform, const ProgramFiles& files, const std::string& fileName);

// True when no exported template is held open by the word processor; otherwise warns.
bool CheckTemplatesNotInUse(Platform& platform, const ProgramFiles& files);

// After confirmation, stores the six templates (the user's copies first) into
// the archive; true when the archive was written, false when cancelled or failed.
// When some are missing from the folder, asks (naming them) before replacing
// the archive with one that lacks them.
bool SaveTemplates(Platform& platform, const ProgramFiles& files);
// The question, naming the missing templates.
std::string MissingTemplatesQuestion(const std::vector<std::string>& missing);

}  // namespace ked
