#pragma once
// The report engine's measure of texts, by the fonts the pages are painted with.
#include <memory>

#include "report/ReportTextFit.h"

namespace ked {

// Measures as the PDF and the printer paint (300 dots per inch, the painter's
// own fonts); needs a QGuiApplication.
std::shared_ptr<const ReportTextMeasure> MakeQtTextMeasure();

// Installs it for the engine (SetReportTextMeasure): the program at start, the
// command line before it prints.
void InstallQtTextMeasure();

}  // namespace ked
