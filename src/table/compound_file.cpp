#include "table/compound_file.h"

#include <cstdint>
#include <utility>

namespace veldrix::table {

namespace {

constexpr std::string_view kSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kLastRegularSector = 0xFFFFFFFA;

uint32_t Le32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) {
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}
uint16_t Le16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                               static_cast<unsigned char>(bytes[at + 1]) << 8);
}

platform::Unexpected<platform::Failure> Broken() {
  return platform::Unexpected(platform::Failure{"its compound file structure is broken"});
}

}  // namespace

bool IsCompoundFile(std::string_view bytes) {
  return bytes.substr(0, 8) == kSignature;
}

std::string_view CompoundFile::Sector(uint32_t index) const {
  const size_t size = size_t{1} << sector_shift_;
  const size_t at = (static_cast<size_t>(index) + 1) << sector_shift_;
  if (index > kLastRegularSector || at >= bytes_.size()) return {};
  return bytes_.substr(at, size);  // the last sector may be short
}

std::optional<std::string> CompoundFile::Chain(uint32_t start, uint64_t size, bool mini) const {
  const std::vector<uint32_t>& table = mini ? mini_fat_ : fat_;
  const size_t sector_size = size_t{1} << (mini ? mini_shift_ : sector_shift_);
  // No stream is larger than the file that holds it.
  if (size > bytes_.size()) return std::nullopt;
  std::string data;
  data.reserve(static_cast<size_t>(size));
  uint32_t sector = start;
  // Each sector at most once: a chain that loops ends here.
  for (size_t steps = 0; data.size() < size; ++steps) {
    if (sector >= table.size() || steps > table.size()) return std::nullopt;
    std::string_view piece;
    if (mini) {
      const size_t at = static_cast<size_t>(sector) * sector_size;
      if (at >= mini_stream_.size()) return std::nullopt;
      piece = std::string_view(mini_stream_).substr(at, sector_size);
    } else {
      piece = Sector(sector);
    }
    if (piece.empty()) return std::nullopt;
    data.append(piece.substr(0, static_cast<size_t>(size) - data.size()));
    sector = table[sector];
  }
  return data;
}

platform::Result<CompoundFile> CompoundFile::Open(std::string_view bytes) {
  if (bytes.size() < 512 || !IsCompoundFile(bytes)) return Broken();
  CompoundFile file(bytes);
  file.sector_shift_ = Le16(bytes, 30);
  file.mini_shift_ = Le16(bytes, 32);
  if ((file.sector_shift_ != 9 && file.sector_shift_ != 12) || file.mini_shift_ != 6) {
    return Broken();
  }
  file.mini_cutoff_ = Le32(bytes, 56);
  const size_t per_sector = (size_t{1} << file.sector_shift_) / 4;
  const size_t sectors = bytes.size() >> file.sector_shift_;

  // The FAT's own sectors: 109 in the header, the rest in the DIFAT chain.
  std::vector<uint32_t> fat_sectors;
  const uint32_t fat_count = Le32(bytes, 44);
  // The FAT needs one entry a sector; more FAT than that is no file a writer made, and would
  // only cost memory.
  if (fat_count > sectors / per_sector + 1) return Broken();
  for (size_t i = 0; i < 109 && fat_sectors.size() < fat_count; ++i) {
    fat_sectors.push_back(Le32(bytes, 76 + 4 * i));
  }
  uint32_t difat = Le32(bytes, 68);
  for (size_t steps = 0; fat_sectors.size() < fat_count && difat <= kLastRegularSector; ++steps) {
    const std::string_view sector = file.Sector(difat);
    if (sector.size() < per_sector * 4 || steps > sectors) return Broken();
    for (size_t i = 0; i + 1 < per_sector && fat_sectors.size() < fat_count; ++i) {
      fat_sectors.push_back(Le32(sector, 4 * i));
    }
    difat = Le32(sector, 4 * (per_sector - 1));
  }
  for (const uint32_t index : fat_sectors) {
    const std::string_view sector = file.Sector(index);
    if (sector.size() < per_sector * 4) return Broken();
    for (size_t i = 0; i < per_sector; ++i) file.fat_.push_back(Le32(sector, 4 * i));
  }

  // The directory: its chain's size is not stated, so it is read to the chain's end.
  std::string directory;
  uint32_t sector = Le32(bytes, 48);
  for (size_t steps = 0; sector != kEndOfChain; ++steps) {
    if (sector >= file.fat_.size() || steps > file.fat_.size()) return Broken();
    const std::string_view piece = file.Sector(sector);
    if (piece.empty()) return Broken();
    directory.append(piece);
    sector = file.fat_[sector];
  }
  Entry root;
  for (size_t at = 0; at + 128 <= directory.size(); at += 128) {
    const std::string_view entry = std::string_view(directory).substr(at, 128);
    const size_t name_bytes = Le16(entry, 64);
    const unsigned type = static_cast<unsigned char>(entry[66]);
    std::string name;
    for (size_t i = 0; i + 2 < name_bytes && i + 1 < 64; i += 2) {
      const uint16_t unit = Le16(entry, i);
      name += unit > 0 && unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    Entry found{name, Le32(entry, 116),
                Le32(entry, 120) |
                    (file.sector_shift_ == 12 ? static_cast<uint64_t>(Le32(entry, 124)) << 32 : 0)};
    if (type == 5 && at == 0) root = found;
    if (type == 2) {
      file.names_.push_back(name);
      file.streams_.push_back(std::move(found));
    }
  }

  // Small streams live in the mini stream, whose sectors the mini FAT chains.
  std::string mini_fat;
  sector = Le32(bytes, 60);
  for (size_t steps = 0; sector != kEndOfChain && sector <= kLastRegularSector; ++steps) {
    if (sector >= file.fat_.size() || steps > file.fat_.size()) return Broken();
    const std::string_view piece = file.Sector(sector);
    if (piece.empty()) return Broken();
    mini_fat.append(piece);
    sector = file.fat_[sector];
  }
  for (size_t at = 0; at + 4 <= mini_fat.size(); at += 4) {
    file.mini_fat_.push_back(Le32(mini_fat, at));
  }
  if (root.size > 0) {
    std::optional<std::string> mini = file.Chain(root.start, root.size, false);
    if (!mini) return Broken();
    file.mini_stream_ = std::move(*mini);
  }
  return file;
}

bool CompoundFile::HasStream(std::string_view name) const {
  for (const std::string& stream : names_) {
    if (stream == name) return true;
  }
  return false;
}

std::optional<std::string> CompoundFile::Stream(std::string_view name) const {
  for (const Entry& entry : streams_) {
    if (entry.name == name) return Chain(entry.start, entry.size, entry.size < mini_cutoff_);
  }
  return std::nullopt;
}

}  // namespace veldrix::table
