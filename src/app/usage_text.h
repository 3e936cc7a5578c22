// The texts of --help and --version.
#pragma once

#include <string_view>

namespace veldrix::app {

inline constexpr std::string_view kUsage =
    "usage: veldrix2 [--window] [FILE [READ OPTIONS]]\n"
    "       veldrix2 chart TABLE --kind bar|column|line|pie [--column N|LABEL]\n"
    "                      [--explode LETTER] [--view positive|negative] [--title TEXT]\n"
    "                      [--scale 1-4] [--raw] [--format png|pbm|snapshot|text]\n"
    "                      [--color auto|always|never] [-o OUT] [READ OPTIONS]
"
    "       veldrix2 convert IN OUT [--format vel|csv|tsv|xlsx|slk|dif] [READ OPTIONS]
"
    "       veldrix2 --help | --version\n"
    "       --encoding utf-8|cp437|cp1252 with any of them: the character set of the tables\n"
    "\n"
    "Without a command the program runs full-screen in the terminal; FILE (a .VEL table file,\n"
    "SYLK, DIF, CSV, TSV, .xlsx, .ods or .xls, told apart by its content) is then the table it\n"
    "starts with.\n"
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
    "  convert  writes any readable table as OUT's extension says: .VEL (a table file, as the\n"
    "           Save Table dialog writes it), .csv, .tsv, .xlsx, .slk or .dif, each read back as\n"
    "           the same table; --format names it whatever the name. IN - reads standard\n"
    "           input, OUT - writes standard output (a .VEL table file unless --format says).\n"
    "\n"
    "READ OPTIONS say how FILE, TABLE or IN is read: --sheet NAME|N (a spreadsheet's sheet,\n"
    "1 the first), --header yes|no (whether row 1 holds the column labels; without it a row 1\n"
    "of numbers is data), --rows LIST and --columns LIST (the block of a larger sheet, at most\n"
    "12 of each, in the order given: numbers from 1, ranges 19-30, labels or the start of one,\n"
    "as in --columns Orders,Visits).\n"
    "\n"
    "Each option may be given once. OUT may be a FIFO or a device, which is written into; a\n"
    "folder is refused; a file or a symlink of that name is replaced whole.\n"
    "\n"
    "Text that is not UTF-8 is read as code page 437 (DOS-era files, the program's own) or\n"
    "Windows-1252 (a spreadsheet's Latin-1), by which bytes each file holds; --encoding says it.\n"
    "\n"
    "The home folder, whose tables V, S and D list and where tables are saved, is the folder\n"
    "of the program file, or the current folder for an installed program; VELDRIX_HOME sets it.\n"
    "Settings: VELDRIX_HOME, VELDRIX_GRAPHICS, VELDRIX_PRINTER, VELDRIX_PRINT_DIR, VELDRIX_BLINK,\n"
    "VELDRIX_SOUND, VELDRIX_DISPLAY, NO_COLOR. See veldrix2(1).\n";

}  // namespace veldrix::app
