#pragma once
// The designer's preview: a template built with sample values, without the
// window that prints it. Every dataset a band names gives a few rows, every
// variable its registered sample (ReportFields), a variable without one its
// own name between brackets, so that the user sees where it goes.
#include <string>

#include "report/ReportDocument.h"
#include "report/ReportTemplate.h"

namespace ked {

inline constexpr int kSampleRows = 3;

// False with the French message of the fault (as for a real build).
bool BuildSampleReport(const ReportTemplate& model, const std::string& path, ReportDocument& out,
                       std::string& error);

}  // namespace ked
