// Why a DIF file does not fit the layout the DIF reader takes, said in the file's own terms
// (its header entries, its rows as a spreadsheet shows them), for a file the reader refused.
#pragma once

#include <string>
#include <string_view>

namespace veldrix::table {

// The file's structure read on its own: the header's VECTORS and TUPLES, then each tuple's
// values with their kinds. Gives the first requirement the file fails, for example
//   the first row must hold only the title; the column labels go in the second row
//   VECTORS says 13 columns but the rows hold 12
// or an empty text when the structure shows none (the reader's refusal then stands alone).
std::string DifLayoutProblem(std::string_view bytes);

}  // namespace veldrix::table
