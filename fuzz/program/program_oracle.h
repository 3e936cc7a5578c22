// What one fuzzed run of the whole program may leave behind: in the home folder the table files
// it was given, tables it saved and snapshot files of any name N allows; in the print folder the
// numbered pages of the folder printer; nothing else anywhere.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "program/program_input.h"
#include "program/program_sandbox.h"

namespace veldrix::fuzz {

// A .VEL file as the program writes one: the counts line of a table that fits the grid, then
// the rows, every line ending in CR LF. (Cells are written as they stand, so a cell holding a
// line end or a comma, as an imported SYLK or DIF text may, does not read back the same: the
// check is on the writer's shape, not on a round trip.)
bool IsSavedTable(const std::string& bytes);

// A snapshot name: a base name of one to eight characters (code page 437, kept in UTF-8 on the
// disk) with no dot or folder in it, a dot and three digits.
bool IsSnapshotName(const std::string& name);

// The contents of the home folder as the run starts: the program file and the tables.
std::map<std::string, std::string> HomeAtStart(const ProgramInput& input);

// Why the folders after a run are not what a run may leave, or nothing.
std::optional<std::string> CheckHome(const Sandbox& sandbox,
                                     const std::map<std::string, std::string>& at_start);
std::optional<std::string> CheckPrintFolder(const Sandbox& sandbox);

}  // namespace veldrix::fuzz
