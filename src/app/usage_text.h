// The texts of --help and --version.
#pragma once

#include <string_view>

namespace veldrix::app {

inline constexpr std::string_view kUsage =
    "usage: veldrix2 [--window] [FILE]\n"
    "       veldrix2 chart TABLE --kind bar|column|line|pie [--column N|LABEL]\n"
    "                      [--explode LETTER] [--view positive|negative] [--title TEXT]\n"
    "                      [--scale 1-4] [--raw] [--format png|pbm|snapshot|text]\n"
    "                      [--color auto|always|never] [-o OUT]\n"
    "       veldrix2 convert IN OUT.VEL\n"
    "       veldrix2 --help | --version\n"
    "\n"
    "Without a command the program runs full-screen in the terminal; FILE (a .VEL table file,\n"
    "SYLK, DIF, CSV or TSV, told apart by its content) is then the table it starts with.\n"
    "--window shows it in a window of its own instead (VELDRIX_DISPLAY=window does the same).\n"
    "  chart    draws a chart as the program draws it. Without -o it is shown in the terminal\n"
    "           (an image where the terminal shows images, else text), or written as text\n"
    "           (25 lines of 80 characters) when standard output is not a terminal. -o OUT\n"
    "           writes OUT.png (640x480 times --scale; --raw 640x200), OUT.pbm (640x200),\n"
    "           OUT.txt (the text) or, for any other name, the 16384-byte snapshot F writes;\n"
    "           --format names the format whatever the name. TABLE - reads standard input,\n"
    "           -o - writes standard output (PNG unless --format says). --column takes a\n"
    "           number (1 is the first column of values) or a label, or the start of one;\n"
    "           --explode names a pie wedge by its letter; --view picks the pie's positive or\n"
    "           negative portions; --title replaces the table's title on the chart.\n"
    "  convert  writes any readable table as a .VEL table file, as the Save Table dialog does;\n"
    "           IN - reads standard input, OUT - writes standard output.\n"
    "\n"
    "Each option may be given once. OUT may be a FIFO or a device, which is written into; a\n"
    "folder is refused; a file or a symlink of that name is replaced whole (a symlink to a\n"
    "FIFO, a device or a descriptor is written through).\n"
    "\n"
    "The home folder, whose tables V, S and D list and where tables are saved, is the folder\n"
    "of the program file, or the current folder for an installed program; VELDRIX_HOME sets it.\n"
    "Settings: VELDRIX_HOME, VELDRIX_GRAPHICS, VELDRIX_PRINTER, VELDRIX_PRINT_DIR, VELDRIX_BLINK,\n"
    "VELDRIX_SOUND, VELDRIX_DISPLAY, NO_COLOR. See veldrix2(1).\n";

}  // namespace veldrix::app
