#pragma once
// The help numbers of the secondary windows and of their main controls (the
// main window's are those of its command table): the pages of "Util_Ked.hlp"
// that F1 opens.
#include <vector>

#include "platform/HelpFile.h"

namespace ked {

const std::vector<HelpTopic>& WindowHelpTopics();

}  // namespace ked
