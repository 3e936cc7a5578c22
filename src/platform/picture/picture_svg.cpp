#include "platform/picture/picture_svg.h"

#include <cstdio>
#include <map>
#include <tuple>

namespace veldrix::platform {

namespace {

std::string Hex(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
  return text;
}

std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

std::string SvgDocument(const PictureDrawing& drawing, int scale) {
  const std::string w = std::to_string(drawing.width), h = std::to_string(drawing.height);
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      std::to_string(drawing.width * scale) + "\" height=\"" +
      std::to_string(drawing.height * scale) + "\" viewBox=\"0 0 " + w + " " + h +
      "\" shape-rendering=\"crispEdges\">\n" +
      // The chart's first words, its title, name the picture for a reader that lists it.
      (drawing.words.empty() ? std::string()
                             : "<title>" + XmlEscaped(drawing.words.front().text) + "</title>\n") +
      "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"" + Hex(drawing.background) + "\"/>\n";
  // One path a colour, in the order the colours first appear; each run a closed rectangle.
  std::map<std::tuple<uint8_t, uint8_t, uint8_t>, size_t> index;
  struct Path {
    std::string d;
    int x = 0, y = 0;  // the pen after the last rectangle
  };
  std::vector<std::pair<Rgb, Path>> paths;
  for (const DrawnRect& rect : drawing.rects) {
    const auto key = std::make_tuple(rect.colour.r, rect.colour.g, rect.colour.b);
    auto [it, inserted] = index.try_emplace(key, paths.size());
    if (inserted) paths.emplace_back(rect.colour, Path());
    auto& [d, last_x, last_y] = paths[it->second].second;
    // Each rectangle moves from the start of the one before (where "z" leaves the pen), so
    // most moves are a few digits.
    if (d.empty()) {
      d = 'M' + std::to_string(rect.x) + ' ' + std::to_string(rect.y);
    } else {
      d += 'm' + std::to_string(rect.x - last_x) + ' ' + std::to_string(rect.y - last_y);
    }
    d += 'h' + std::to_string(rect.width) + 'v' + std::to_string(rect.height) + 'h' +
         std::to_string(-rect.width) + 'z';
    last_x = rect.x;
    last_y = rect.y;
  }
  for (const auto& [colour, path] : paths) {
    out += "<path fill=\"" + Hex(colour) + "\" d=\"" + path.d + "\"/>\n";
  }
  if (!drawing.words.empty()) {
    out += "<g font-family=\"monospace\" fill=\"" + Hex(drawing.ink) +
           "\" fill-opacity=\"0\" xml:space=\"preserve\">\n";
    for (const DrawnWords& words : drawing.words) {
      // The letters across the cells they cover, their baseline near the cells' foot.
      const int size = words.height * 4 / 5;
      out += "<text x=\"" + std::to_string(words.x) + "\" y=\"" +
             std::to_string(words.y + words.height * 4 / 5) + "\" font-size=\"" +
             std::to_string(size) + "\" textLength=\"" + std::to_string(words.width) +
             "\" lengthAdjust=\"spacingAndGlyphs\">" + XmlEscaped(words.text) + "</text>\n";
    }
    out += "</g>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace veldrix::platform
