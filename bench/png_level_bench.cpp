// The zlib level of the chart PNGs: each chart kind of a 4 x 4 and a 12 x 12 table stretched to
// 640 x 480 and encoded at every level from 1 to 9 (the bytes are the "bytes" counter), then
// through EncodePng as the program makes its files.
#include <benchmark/benchmark.h>
#include <png.h>

#include <csetjmp>
#include <string>
#include <vector>

#include "charts/render_chart.h"
#include "platform/host/png_image.h"
#include "platform/picture/picture.h"
#include "table/active_table.h"

namespace veldrix {
namespace {

table::TableState Table(int size) {
  table::TableState t;
  t.ReplaceTable(size, size);
  t.TableActive = true;
  t.ActiveTable.Cell(0, 0) = "Quarterly Sales";
  for (int j = 1; j <= size; ++j) t.ActiveTable.Cell(0, j) = "Q" + std::to_string(j);
  for (int i = 1; i <= size; ++i) {
    t.ActiveTable.Cell(i, 0) = "Branch " + std::to_string(i);
    for (int j = 1; j <= size; ++j)
      t.ActiveTable.Cell(i, j) = std::to_string(40 + (i * 37 + j * 53) % 120);
  }
  table::ComputeTableStatistics(t);
  return t;
}

charts::ChartSnapshot Chart(int size, charts::ChartKind kind) {
  charts::ChartRequest request;
  request.kind = kind;
  return charts::ChartSnapshotOf(Table(size), request).value();
}

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void Flush(png_structp) {}

std::vector<uint8_t> Encode(const std::vector<uint8_t>& rows, int level) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, Append, Flush);
  png_set_IHDR(png, info, 640, 480, 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, level);
  png_write_info(png, info);
  for (int y = 0; y < 480; ++y) png_write_row(png, const_cast<png_bytep>(rows.data() + y * 80));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

const char* KindName(charts::ChartKind kind) {
  switch (kind) {
    case charts::ChartKind::kBar:
      return "bar";
    case charts::ChartKind::kColumn:
      return "column";
    case charts::ChartKind::kLine:
      return "line";
    case charts::ChartKind::kPie:
      return "pie";
  }
  return "";
}

void RegisterAll() {
  for (int size : {4, 12}) {
    for (charts::ChartKind kind : {charts::ChartKind::kBar, charts::ChartKind::kColumn,
                                   charts::ChartKind::kLine, charts::ChartKind::kPie}) {
      const charts::ChartSnapshot snapshot = Chart(size, kind);
      const std::vector<uint8_t> rows = platform::StretchTo4x3(platform::Deinterleave(snapshot));
      const std::string name =
          std::string(KindName(kind)) + "_" + std::to_string(size) + "x" + std::to_string(size);
      for (int level = 1; level <= 9; ++level) {
        benchmark::RegisterBenchmark((name + "/level" + std::to_string(level)).c_str(),
                                     [rows, level](benchmark::State& state) {
                                       size_t bytes = 0;
                                       for (auto _ : state) bytes = Encode(rows, level).size();
                                       state.counters["bytes"] = static_cast<double>(bytes);
                                     });
      }
      benchmark::RegisterBenchmark((name + "/EncodePng").c_str(),
                                   [snapshot](benchmark::State& state) {
                                     size_t bytes = 0;
                                     for (auto _ : state)
                                       bytes = platform::host::EncodePng(snapshot).size();
                                     state.counters["bytes"] = static_cast<double>(bytes);
                                   });
    }
  }
}

const int registered = (RegisterAll(), 0);

}  // namespace
}  // namespace veldrix
