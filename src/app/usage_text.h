// The texts of --help and --version.
#pragma once

#include <string_view>

namespace veldrix::app {

inline constexpr std::string_view kUsage =
    "usage: veldrix2 [--window] [FILE]\n"
    "       veldrix2 chart TABLE --kind bar|column|line|pie [--column N] [--explode LETTER]\n"
    "                      [--view positive|negative] [--raw] -o OUT\n"
    "       veldrix2 convert IN OUT.VEL\n"
    "       veldrix2 --help | --version\n"
    "\n"
    "Without a command the program runs full-screen in the terminal; FILE (a .VEL table file,\n"
    "SYLK, DIF, CSV or TSV, told apart by its content) is then the table it starts with.\n"
    "--window shows it in a window of its own instead (VELDRIX_DISPLAY=window does the same).\n"
    "  chart    draws a chart without a terminal: OUT.png (640x480; --raw 640x200), OUT.pbm\n"
    "           (640x200), or any other name for the 16384-byte snapshot that F writes.\n"
    "           --column counts from 1, the first column of values (bar and pie); --explode\n"
    "           names a pie wedge by its letter; --view picks the pie's positive or negative\n"
    "           portions.\n"
    "  convert  writes any readable table as a .VEL table file, as the Save Table dialog does.\n"
    "\n"
    "The home folder, whose tables V, S and D list and where tables are saved, is the folder\n"
    "of the program file, or the current folder for an installed program; VELDRIX_HOME sets it.\n"
    "Settings: VELDRIX_HOME, VELDRIX_GRAPHICS, VELDRIX_PRINTER, VELDRIX_PRINT_DIR, VELDRIX_BLINK,\n"
    "VELDRIX_SOUND, VELDRIX_DISPLAY. See veldrix2(1).\n";

}  // namespace veldrix::app
