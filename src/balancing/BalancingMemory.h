#pragma once
// The memory of finished studies, "Equilibre.txt" in the program's folder: one
// line per study, its key, a space and the seating found ("1-9-3-...-").
#include <string>
#include <vector>

#include "balancing/BalancingStudy.h"

namespace ked {

inline constexpr const char* kBalancingMemoryFileName = "Equilibre.txt";

// "10 2 0000010000+0000100000": N, the session count, then the rows in use.
std::string StudyKey(const BalancingStudy& study);

// The 1-based number of the last line that begins with the key, or 0.
size_t FindStudy(const std::vector<std::string>& lines, const std::string& key);
// The key, a space and the initial order text of the study's seating.
std::string StudyLine(const BalancingStudy& study);
// Replaces line `number` (1-based) with the study's line, or appends it when 0.
void StoreStudy(std::vector<std::string>& lines, size_t number, const BalancingStudy& study);
// The seating of a memory line: its text after the third space.
std::string MemorisedOrder(const std::string& line);

// The lines of the file's bytes (Windows-1252 on disk, UTF-8 in memory), and
// back, every line ended by CR LF.
std::vector<std::string> MemoryLines(const std::string& bytes);
std::string MemoryBytes(const std::vector<std::string>& lines);
// Far more than the file ever holds (255 studies of some 60 bytes): the
// memory is kept within it, its oldest studies forgotten.
inline constexpr size_t kBalancingMemoryMaxBytes = 1024 * 1024;
// A memory that grew past it all the same (an older version, an editor) is
// still read, and brought back within it at the next study stored.
inline constexpr size_t kBalancingMemoryReadLimit = 16 * kBalancingMemoryMaxBytes;

// Forgets the oldest studies, from the first line on, never line `kept`
// (1-based), until MemoryBytes of the lines fit within maxBytes; how many.
size_t ForgetOldestStudies(std::vector<std::string>& lines, size_t kept, size_t maxBytes);

// Whole-file access; the texts are UTF-8 in memory, Windows-1252 on disk.
// Reading creates the file empty when it does not exist; nothing on failure.
std::optional<std::vector<std::string>> OpenMemory(const std::string& path);
// Every line ended by CR LF, the file replaced whole; false on failure.
bool WriteMemory(const std::string& path, const std::vector<std::string>& lines);

}  // namespace ked
