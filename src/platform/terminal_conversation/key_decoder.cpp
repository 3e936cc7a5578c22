#include "platform/terminal_conversation/key_decoder.h"

#include <algorithm>
#include <vector>

#include "platform/codepage/cp437.h"
#include "platform/key_codes.h"

namespace veldrix::platform::terminal {

namespace {

// The extended keys the terminal can send, and their scan codes plain and with each modifier
// (the BIOS gives Alt precedence over Ctrl, and Ctrl over Shift).
enum class Named {
  kUp,
  kDown,
  kRight,
  kLeft,
  kHome,
  kEnd,
  kPgUp,
  kPgDn,
  kIns,
  kDel,
  kCentre,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
};

struct ScanSet {
  uint8_t plain, shift, ctrl, alt;
};

// clang-format off
constexpr ScanSet kScans[] = {
    {72, 72, 141, 152},   // Up
    {80, 80, 145, 160},   // Down
    {77, 77, 116, 157},   // Right
    {75, 75, 115, 155},   // Left
    {71, 71, 119, 151},   // Home
    {79, 79, 117, 159},   // End
    {73, 73, 132, 153},   // PgUp
    {81, 81, 118, 161},   // PgDn
    {82, 82, 146, 162},   // Ins
    {83, 83, 147, 163},   // Del
    {76, 76, 143, 0},     // keypad 5 without Num Lock
    {59, 84, 94, 104},  {60, 85, 95, 105},  {61, 86, 96, 106},  {62, 87, 97, 107},
    {63, 88, 98, 108},  {64, 89, 99, 109},  {65, 90, 100, 110}, {66, 91, 101, 111},
    {67, 92, 102, 112}, {68, 93, 103, 113},  // F1-F10
    {133, 135, 137, 139}, {134, 136, 138, 140},  // F11, F12
};
// clang-format on

// Modifier bits as the xterm parameter carries them (parameter - 1).
constexpr int kModShift = 1, kModAlt = 2, kModCtrl = 4, kModMeta = 8;

uint8_t ShiftBits(int mods) {
  uint8_t shift = 0;
  if (mods & kModShift) shift |= kShiftLeft;
  if (mods & kModCtrl) shift |= kShiftCtrl;
  if (mods & (kModAlt | kModMeta)) shift |= kShiftAlt;
  return shift;
}

KeyPress NamedKey(Named key, int mods) {
  const ScanSet& s = kScans[static_cast<int>(key)];
  uint8_t scan = s.plain;
  if ((mods & (kModAlt | kModMeta)) && s.alt != 0)
    scan = s.alt;
  else if (mods & kModCtrl)
    scan = s.ctrl;
  else if (mods & kModShift)
    scan = s.shift;
  return KeyPress{PcKey{0, scan}, ShiftBits(mods)};
}

// An ordinary character typed with modifiers from a sequence (CSI u, CSI 27;m;c ~) or after
// Esc (Alt). Alt turns a key into an extended key, as the BIOS does.
std::optional<KeyPress> CharacterKey(int code, int mods) {
  if (code < 0 || code > 126) return std::nullopt;
  uint8_t c = static_cast<uint8_t>(code);
  bool alt = (mods & (kModAlt | kModMeta)) != 0;
  if (c >= 'A' && c <= 'Z') mods |= kModShift;
  bool ctrl = (mods & kModCtrl) != 0;
  if (alt) {
    if (c >= '1' && c <= '9')
      return KeyPress{PcKey{0, static_cast<uint8_t>(120 + c - '1')}, ShiftBits(mods)};
    if (c == '0') return KeyPress{PcKey{0, 129}, ShiftBits(mods)};
    if (c == '-') return KeyPress{PcKey{0, 130}, ShiftBits(mods)};
    if (c == '=') return KeyPress{PcKey{0, 131}, ShiftBits(mods)};
    if (c == 9) return KeyPress{PcKey{0, 165}, ShiftBits(mods)};
    if (c == 127 || c == 8) return KeyPress{PcKey{0, scan::kBackspace}, ShiftBits(mods)};
    if (c == 13) return KeyPress{PcKey{0, scan::kEnter}, ShiftBits(mods)};
    if (c == 27) return KeyPress{PcKey{0, scan::kEsc}, ShiftBits(mods)};
    if (c >= 1 && c <= 26) c = static_cast<uint8_t>('a' + c - 1), mods |= kModCtrl;
    uint8_t scan_code = ScanForAscii(c);
    if (scan_code == 0) return std::nullopt;
    return KeyPress{PcKey{0, scan_code}, ShiftBits(mods)};
  }
  if (c == 9 && (mods & kModShift)) return KeyPress{PcKey{0, scan::kTab}, ShiftBits(mods)};
  if (ctrl && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
    uint8_t letter = static_cast<uint8_t>(c | 0x20);
    uint8_t ascii = static_cast<uint8_t>(letter - 'a' + 1);
    return KeyPress{PcKey{ascii, ScanForAscii(letter)}, ShiftBits(mods)};
  }
  if (c == 127) c = 8;
  KeyPress press = CharKey(c);
  press.shift |= ShiftBits(mods);
  if (press.key.scan == 0) return std::nullopt;
  return press;
}

// A single byte outside any sequence.
std::optional<KeyPress> ByteKey(uint8_t b) {
  switch (b) {
    case 0x7F:
    case 0x08:
      return KeyPress{PcKey{8, scan::kBackspace}, 0};
    case 0x09:
      return KeyPress{PcKey{9, scan::kTab}, 0};
    case 0x0D:
      return KeyPress{PcKey{13, scan::kEnter}, 0};
    case 0x0A:
      return KeyPress{PcKey{10, 36}, kShiftCtrl};  // Ctrl+J
    case 0x1B:
      return KeyPress{PcKey{27, scan::kEsc}, 0};
    case 0x00:
      return KeyPress{PcKey{0, 3}, kShiftCtrl};  // Ctrl+@ (Ctrl+2)
    case 0x1C:
      return KeyPress{PcKey{28, 43}, kShiftCtrl};
    case 0x1D:
      return KeyPress{PcKey{29, 27}, kShiftCtrl};
    case 0x1E:
      return KeyPress{PcKey{30, 7}, kShiftCtrl};
    case 0x1F:
      return KeyPress{PcKey{31, 12}, kShiftCtrl};
    default:
      break;
  }
  if (b >= 1 && b <= 26) return KeyPress{PcKey{b, ScanForAscii(b)}, kShiftCtrl};
  if (b >= 0x20 && b < 0x7F) return CharKey(b);
  return std::nullopt;
}

// The code page 437 character of a Unicode code point typed as text, if it has one.
std::optional<uint8_t> Cp437ForCodePoint(char32_t code_point) {
  for (int code = 128; code < 256; ++code)
    if (Cp437ToUnicode(static_cast<uint8_t>(code)) == code_point) return static_cast<uint8_t>(code);
  return std::nullopt;
}

// The final byte shared by "CSI 1;m X" and "SS3 X": cursor keys, Home, End, the keypad centre
// and F1-F4.
std::optional<Named> CursorOrFunctionFinal(char final_byte) {
  switch (final_byte) {
    case 'A':
      return Named::kUp;
    case 'B':
      return Named::kDown;
    case 'C':
      return Named::kRight;
    case 'D':
      return Named::kLeft;
    case 'H':
      return Named::kHome;
    case 'F':
      return Named::kEnd;
    case 'E':
      return Named::kCentre;
    case 'P':
      return Named::kF1;
    case 'Q':
      return Named::kF2;
    case 'R':
      return Named::kF3;
    case 'S':
      return Named::kF4;
    default:
      return std::nullopt;
  }
}

// rxvt's lower-case arrow finals (Shift after CSI, Ctrl after SS3).
std::optional<Named> RxvtArrowFinal(char final_byte) {
  switch (final_byte) {
    case 'a':
      return Named::kUp;
    case 'b':
      return Named::kDown;
    case 'c':
      return Named::kRight;
    case 'd':
      return Named::kLeft;
    default:
      return std::nullopt;
  }
}

// The keys of "CSI params final" (and SS3 with a modifier digit).
std::optional<KeyPress> CsiKey(const std::vector<int>& params, char final_byte) {
  auto param = [&](size_t i, int fallback) {
    return i < params.size() && params[i] > 0 ? params[i] : fallback;
  };
  int mods = param(1, 1) - 1;
  if (final_byte == 'G') return NamedKey(Named::kCentre, mods);  // the Linux console
  if (auto named = CursorOrFunctionFinal(final_byte)) return NamedKey(*named, mods);
  if (auto arrow = RxvtArrowFinal(final_byte)) return NamedKey(*arrow, kModShift);
  switch (final_byte) {
    case 'Z':
      return KeyPress{PcKey{0, scan::kTab}, static_cast<uint8_t>(kShiftLeft | ShiftBits(mods))};
    case 'u':
      return CharacterKey(param(0, 0), mods);  // "CSI code ; m u"
    case '~':
    case '^':  // rxvt: Ctrl
    case '$':  // rxvt: Shift
    case '@':  // rxvt: Ctrl+Shift
      break;
    default:
      return std::nullopt;
  }
  if (final_byte == '^') mods |= kModCtrl;
  if (final_byte == '$') mods |= kModShift;
  if (final_byte == '@') mods |= kModCtrl | kModShift;
  switch (param(0, 0)) {
    case 1:
    case 7:
      return NamedKey(Named::kHome, mods);
    case 2:
      return NamedKey(Named::kIns, mods);
    case 3:
      return NamedKey(Named::kDel, mods);
    case 4:
    case 8:
      return NamedKey(Named::kEnd, mods);
    case 5:
      return NamedKey(Named::kPgUp, mods);
    case 6:
      return NamedKey(Named::kPgDn, mods);
    case 11:
      return NamedKey(Named::kF1, mods);
    case 12:
      return NamedKey(Named::kF2, mods);
    case 13:
      return NamedKey(Named::kF3, mods);
    case 14:
      return NamedKey(Named::kF4, mods);
    case 15:
      return NamedKey(Named::kF5, mods);
    case 17:
      return NamedKey(Named::kF6, mods);
    case 18:
      return NamedKey(Named::kF7, mods);
    case 19:
      return NamedKey(Named::kF8, mods);
    case 20:
      return NamedKey(Named::kF9, mods);
    case 21:
      return NamedKey(Named::kF10, mods);
    case 23:
      return NamedKey(Named::kF11, mods);
    case 24:
      return NamedKey(Named::kF12, mods);
    case 27:
      return CharacterKey(param(2, 0), mods);  // xterm modifyOtherKeys
    default:
      return std::nullopt;
  }
}

// SS3 final bytes: cursor and function keys in application mode, and the keypad.
std::optional<KeyPress> Ss3Key(char final_byte, int mods) {
  if (auto named = CursorOrFunctionFinal(final_byte)) return NamedKey(*named, mods);
  if (auto arrow = RxvtArrowFinal(final_byte)) return NamedKey(*arrow, kModCtrl);
  // The application keypad: its characters with the keypad keys' scan codes.
  static constexpr char kKeypadFinals[] = "pqrstuvwxynMkmjo";
  static constexpr char kKeypadChars[] = "0123456789.\r+-*/";
  static constexpr uint8_t kKeypadScans[] = {82, 79, 80, 81, 75, 76, 77, 71,
                                             72, 73, 83, 28, 78, 74, 55, 53};
  for (int i = 0; kKeypadFinals[i] != '\0'; ++i) {
    if (kKeypadFinals[i] == final_byte)
      return KeyPress{PcKey{static_cast<uint8_t>(kKeypadChars[i]), kKeypadScans[i]},
                      ShiftBits(mods)};
  }
  return std::nullopt;
}

enum class Outcome { kKey, kNeedMore, kSkip, kReport };

struct Parsed {
  Outcome outcome = Outcome::kSkip;
  size_t used = 0;
  std::optional<KeyPress> key;
  TerminalReport report;
};

Parsed Report(size_t used, TerminalReport report) {
  return Parsed{Outcome::kReport, used, std::nullopt, std::move(report)};
}

// Answers with a private marker: the device attributes ("CSI ? 62 ; 4 c").
Parsed PrivateReport(size_t used, char marker, const std::vector<int>& params, char final_byte) {
  if (marker == '?' && final_byte == 'c') {
    TerminalReport report{TerminalReport::Kind::kDeviceAttributes, {}, true};
    for (int p : params)
      if (p >= 0) report.values.push_back(p);
    return Report(used, report);
  }
  return Parsed{Outcome::kSkip, used, std::nullopt, {}};
}

// "CSI 4 ; h ; w t" and "CSI 6 ; h ; w t": the text area and the cell in pixels.
std::optional<TerminalReport> WindowReport(const std::vector<int>& params) {
  if (params.size() != 3 || params[1] < 0 || params[2] < 0) return std::nullopt;
  if (params[0] == 4)
    return TerminalReport{TerminalReport::Kind::kTextAreaPixels, {params[1], params[2]}, true};
  if (params[0] == 6)
    return TerminalReport{TerminalReport::Kind::kCellPixels, {params[1], params[2]}, true};
  return std::nullopt;
}

// "ESC _ G <keys> ; <message> ESC \": the kitty graphics protocol's answer. Anything else in
// an APC string is skipped whole. Cut off by the wait without its end, it was keys (Alt+_, G,
// ...) only while a person could have typed it: short, and without the ';' that parts an
// answer's keys from its message; otherwise it is dropped.
Parsed ParseApc(std::string_view buf, bool forced) {
  constexpr size_t kLongestTyped = 16;
  const size_t end = buf.find("\x1b\\", 2);
  if (end == std::string_view::npos) {
    if (!forced) return Parsed{Outcome::kNeedMore, 0, {}, {}};
    if (buf.size() > kLongestTyped || buf.find(';') != std::string_view::npos)
      return Parsed{Outcome::kSkip, buf.size(), std::nullopt, {}};
    return Parsed{Outcome::kKey, 2, CharacterKey('_', kModAlt), {}};
  }
  const std::string_view body = buf.substr(2, end - 2);
  if (!body.starts_with('G')) return Parsed{Outcome::kSkip, end + 2, std::nullopt, {}};
  const size_t semicolon = body.find(';');
  const std::string_view message =
      semicolon == std::string_view::npos ? std::string_view{} : body.substr(semicolon + 1);
  return Report(
      end + 2, TerminalReport{TerminalReport::Kind::kKittyGraphics, {}, message.starts_with("OK")});
}

Parsed Key(size_t used, std::optional<KeyPress> key) {
  if (!key) return Parsed{Outcome::kSkip, used, std::nullopt, {}};
  return Parsed{Outcome::kKey, used, key, {}};
}

Parsed NeedMore() {
  return Parsed{Outcome::kNeedMore, 0, std::nullopt, {}};
}

// Parses "CSI ..." starting at buf[2]. forced: no more bytes are coming for this sequence.
Parsed ParseCsi(std::string_view buf, bool forced) {
  if (buf.size() == 2) {
    return forced ? Key(2, CharacterKey('[', kModAlt)) : NeedMore();
  }
  if (buf[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A..E
    if (buf.size() == 3) return forced ? Parsed{Outcome::kSkip, 3, std::nullopt, {}} : NeedMore();
    char c = buf[3];
    if (c >= 'A' && c <= 'E')
      return Key(4, NamedKey(static_cast<Named>(static_cast<int>(Named::kF1) + (c - 'A')), 0));
    return Parsed{Outcome::kSkip, 4, std::nullopt, {}};
  }
  std::vector<int> params;
  int value = -1;
  char marker = '\0';
  for (size_t i = 2; i < buf.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(buf[i]);
    if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 100000) value = 100000;
    } else if (c == ';' || c == ':') {
      params.push_back(value);
      value = -1;
    } else if (c >= 0x3C && c <= 0x3F) {
      // Private markers (the device attributes, mouse reports and other replies): not keys.
      if (i == 2) marker = static_cast<char>(c);
      params.push_back(-1000);
    } else if (c == '$' && value >= 0 && marker == '\0') {
      params.push_back(value);
      return Key(i + 1, CsiKey(params, '$'));
    } else if (c >= 0x20 && c <= 0x2F) {
      // Intermediate bytes: a sequence no key sends; skipped once complete.
    } else if (c >= 0x40 && c <= 0x7E) {
      params.push_back(value);
      if (marker != '\0') {
        params.erase(params.begin());  // the marker's own place
        return PrivateReport(i + 1, marker, params, static_cast<char>(c));
      }
      for (int p : params)
        if (p == -1000) return Parsed{Outcome::kSkip, i + 1, std::nullopt, {}};
      if (c == 't') {
        if (auto report = WindowReport(params)) return Report(i + 1, *report);
      }
      return Key(i + 1, CsiKey(params, static_cast<char>(c)));
    } else {
      // A control byte inside: the sequence was cut off; drop what came before it.
      return Parsed{Outcome::kSkip, i, std::nullopt, {}};
    }
  }
  return forced ? Parsed{Outcome::kSkip, buf.size(), std::nullopt, {}} : NeedMore();
}

// Parses "SS3 [modifier digits] final".
Parsed ParseSs3(std::string_view buf, bool forced) {
  if (buf.size() == 2) return forced ? Key(2, CharacterKey('O', kModAlt)) : NeedMore();
  int mods = 0;
  size_t i = 2;
  while (i < buf.size() && buf[i] >= '0' && buf[i] <= '9') {
    mods = mods * 10 + (buf[i] - '0');
    if (mods > 1000) mods = 1000;
    ++i;
  }
  if (i == buf.size()) return forced ? Parsed{Outcome::kSkip, i, std::nullopt, {}} : NeedMore();
  if (mods > 0) --mods;
  return Key(i + 1, Ss3Key(buf[i], mods));
}

Parsed ParseUtf8(std::string_view buf, bool forced) {
  unsigned char lead = static_cast<unsigned char>(buf[0]);
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || lead >= 0xF8) return Parsed{Outcome::kSkip, 1, std::nullopt, {}};
  if (buf.size() < length)
    return forced ? Parsed{Outcome::kSkip, buf.size(), std::nullopt, {}} : NeedMore();
  char32_t code_point = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    unsigned char c = static_cast<unsigned char>(buf[i]);
    if ((c & 0xC0) != 0x80) return Parsed{Outcome::kSkip, i, std::nullopt, {}};
    code_point = (code_point << 6) | (c & 0x3F);
  }
  std::optional<uint8_t> code = Cp437ForCodePoint(code_point);
  if (!code) return Parsed{Outcome::kSkip, length, std::nullopt, {}};
  // A character typed on the keypad with Alt on the PC: it has no key of its own.
  return Key(length, KeyPress{PcKey{*code, 0}, 0});
}

Parsed ParseOne(std::string_view buf, bool forced) {
  unsigned char b = static_cast<unsigned char>(buf[0]);
  if (b >= 0x80) return ParseUtf8(buf, forced);
  if (b != 0x1B) return Key(1, ByteKey(b));
  if (buf.size() == 1) return forced ? Key(1, ByteKey(b)) : NeedMore();
  unsigned char next = static_cast<unsigned char>(buf[1]);
  if (next == '[') return ParseCsi(buf, forced);
  if (next == 'O') return ParseSs3(buf, forced);
  if (next == '_') return ParseApc(buf, forced);
  if (next == 0x1B) return Key(1, ByteKey(b));  // Esc pressed twice
  if (next >= 0x80) return Key(1, ByteKey(b));  // Esc, then a character of its own
  // Esc then a key at once: the terminal's way of sending Alt+key.
  int code = next;
  int mods = kModAlt;
  return Key(2, CharacterKey(code, mods));
}

// Whether the sequence at the start of buf is an answer of the terminal rather than a key, as
// far as its first bytes tell: an APC string, a CSI with a private marker (the device
// attributes), or "CSI 4 ;" and "CSI 6 ;", the pixel sizes' answers, which no key sends.
bool IsAnswer(std::string_view buf) {
  if (buf.size() < 2 || buf[0] != '\x1b') return false;
  if (buf[1] == '_') return true;
  if (buf[1] != '[' || buf.size() < 3) return false;
  const unsigned char first = static_cast<unsigned char>(buf[2]);
  if (first >= 0x3C && first <= 0x3F) return true;
  return (first == '4' || first == '6') && buf.size() >= 4 && buf[3] == ';';
}

// How long the sequence at the start of buf may wait for more bytes: a key's bytes come
// together, an answer's may come in pieces over a slow link.
int TimeoutFor(std::string_view buf) {
  return IsAnswer(buf) ? kAnswerTimeoutMs : kEscapeTimeoutMs;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The kinds of sequence that may run long, and so are framed before they are parsed.
enum class LongKind { kNone, kCsi, kSs3, kApc };

LongKind LongKindOf(std::string_view buf) {
  if (buf.size() < 2 || buf[0] != '\x1b') return LongKind::kNone;
  if (buf[1] == '[') return buf.size() > 2 && buf[2] == '[' ? LongKind::kNone : LongKind::kCsi;
  if (buf[1] == 'O') return LongKind::kSs3;
  if (buf[1] == '_') return LongKind::kApc;
  return LongKind::kNone;
}

size_t LongestOf(LongKind kind) {
  return kind == LongKind::kApc ? kLongestApcBytes : kLongestCsiBytes;
}

// Where a long sequence at the start of buf ends: one past its last byte, or at a control byte
// that cuts it off. Searches from `from` (what an earlier call already searched); npos while
// it has not ended.
size_t SequenceEnd(LongKind kind, std::string_view buf, size_t from) {
  const size_t start = std::max<size_t>(from, 2);
  if (kind == LongKind::kApc) {
    const size_t end = buf.find("\x1b\\", start);
    return end == std::string_view::npos ? end : end + 2;
  }
  if (kind == LongKind::kSs3) {
    for (size_t i = start; i < buf.size(); ++i)
      if (!IsDigit(buf[i])) return i + 1;
    return std::string_view::npos;
  }
  const bool marker = buf.size() > 2 && buf[2] >= 0x3C && buf[2] <= 0x3F;
  for (size_t i = start; i < buf.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(buf[i]);
    if (c >= 0x40 && c <= 0x7E) return i + 1;
    if (c == '$' && !marker && IsDigit(buf[i - 1])) return i + 1;  // rxvt's Shift keys
    if (c < 0x20 || c > 0x7E) return i;
  }
  return std::string_view::npos;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, int64_t now_ms) {
  if (bytes.empty()) return;
  // Bytes left waiting past their timeout were complete as they stood (a lone Esc): they must
  // not join the new ones.
  Decode(now_ms);
  pending_.append(bytes);
  last_byte_ms_ = now_ms;
}

std::optional<KeyPress> KeyDecoder::Next(int64_t now_ms) {
  Decode(now_ms);
  if (ready_.empty()) return std::nullopt;
  KeyPress press = ready_.front();
  ready_.pop_front();
  return press;
}

std::optional<TerminalReport> KeyDecoder::NextReport(int64_t now_ms) {
  Decode(now_ms);
  if (reports_.empty()) return std::nullopt;
  TerminalReport report = std::move(reports_.front());
  reports_.pop_front();
  return report;
}

std::string_view KeyDecoder::Waiting() const {
  return std::string_view(pending_).substr(head_);
}

void KeyDecoder::Consume(size_t count) {
  head_ += count;
  searched_ = 0;
  if (head_ >= pending_.size()) {
    pending_.clear();
    head_ = 0;
  } else if (head_ >= 4096 && head_ >= pending_.size() / 2) {
    // Each byte is moved a bounded number of times: the decoder stays linear.
    pending_.erase(0, head_);
    head_ = 0;
  }
}

bool KeyDecoder::SkipDropped() {
  const std::string_view waiting = Waiting();
  for (size_t i = 0; i < waiting.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(waiting[i]);
    bool ends = false;
    size_t used = i + 1;
    switch (dropping_) {
      case Dropping::kNone:
        return true;
      case Dropping::kCsi:
        ends = c >= 0x40 && c <= 0x7E;
        if (c < 0x20 || c > 0x7E) ends = true, used = i;  // cut off: the byte is kept
        break;
      case Dropping::kSs3:
        ends = !IsDigit(static_cast<char>(c));
        if (c < 0x20 || c > 0x7E) used = i;
        break;
      case Dropping::kApc:
        ends = dropped_esc_ && c == '\\';
        dropped_esc_ = c == 0x1B;
        break;
    }
    if (ends) {
      dropping_ = Dropping::kNone;
      Consume(used);
      return true;
    }
  }
  Consume(waiting.size());
  return false;
}

void KeyDecoder::Decode(int64_t now_ms) {
  while (dropping_ != Dropping::kNone || head_ < pending_.size()) {
    const bool timed_out = now_ms - last_byte_ms_ >= TimeoutFor(Waiting());
    if (dropping_ != Dropping::kNone) {
      if (SkipDropped()) continue;
      // All dropped so far; the sequence ends at its end or once its bytes stop coming.
      const int timeout = dropping_answer_ ? kAnswerTimeoutMs : kEscapeTimeoutMs;
      if (now_ms - last_byte_ms_ >= timeout) dropping_ = Dropping::kNone;
      return;
    }
    std::string_view sequence = Waiting();
    const LongKind kind = LongKindOf(sequence);
    if (kind != LongKind::kNone) {
      const size_t end = SequenceEnd(kind, sequence, searched_);
      if (end != std::string_view::npos && end > LongestOf(kind)) {
        Consume(end);  // longer than any answer or key: dropped whole
        continue;
      }
      if (end == std::string_view::npos) {
        if (sequence.size() > LongestOf(kind)) {
          // Too long to be an answer or a key: dropped whole, its end included, when it comes.
          dropping_ = kind == LongKind::kCsi   ? Dropping::kCsi
                      : kind == LongKind::kSs3 ? Dropping::kSs3
                                               : Dropping::kApc;
          dropping_answer_ = IsAnswer(sequence);
          dropped_esc_ = false;
          Consume(sequence.size());
          continue;
        }
        if (!timed_out) {
          // The next search goes on from here; an APC's terminator may begin at its last byte.
          searched_ = kind == LongKind::kApc ? sequence.size() - 1 : sequence.size();
          return;
        }
      } else {
        sequence = sequence.substr(0, end);
      }
    }
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (single_byte_ && lead >= 0x80) {
      // A character typed in the terminal's own set; it has no key of its own.
      Consume(1);
      const uint8_t code = single_byte_codes_[lead - 0x80];
      if (code != 0)
        ready_.push_back(
            KeyPress{PcKey{code, 0}, static_cast<uint8_t>(insert_on_ ? kShiftInsert : 0)});
      continue;
    }
    Parsed parsed = ParseOne(sequence, timed_out);
    if (parsed.outcome == Outcome::kNeedMore) return;
    Consume(parsed.used > 0 ? parsed.used : 1);
    if (parsed.outcome == Outcome::kReport) {
      reports_.push_back(std::move(parsed.report));
      continue;
    }
    if (parsed.outcome == Outcome::kSkip || !parsed.key) continue;
    KeyPress press = *parsed.key;
    if (press.key.ascii == 0 && press.key.scan == scan::kIns) insert_on_ = !insert_on_;
    if (insert_on_) press.shift |= kShiftInsert;
    ready_.push_back(press);
  }
}

void KeyDecoder::UseSingleByteInput(const std::array<uint8_t, 128>& codes) {
  single_byte_ = true;
  single_byte_codes_ = codes;
}

int KeyDecoder::MsUntilTimeout(int64_t now_ms) const {
  if (!ready_.empty()) return 0;
  if (head_ >= pending_.size()) return -1;  // nothing held back, even while dropping
  int64_t left = last_byte_ms_ + TimeoutFor(Waiting()) - now_ms;
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace veldrix::platform::terminal
