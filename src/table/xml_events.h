// The XML of a workbook read as events (element starts and ends, text) through expat, with no
// DTD ever processed: a document that declares a DOCTYPE or an entity is refused at the
// declaration, so no entity is expanded and no external one is ever read. Names come with
// their namespace, "urn:...:table:1.0|table-cell"; LocalName gives the part after the bar.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/failure/result.h"
#include "table/zip_entries.h"

namespace veldrix::table {

// The part of a name after its namespace.
std::string_view LocalName(std::string_view name);

// An element's attributes, as expat gives them: name, value, name, value, ..., nullptr.
class XmlAttributes {
 public:
  explicit XmlAttributes(const char** pairs) : pairs_(pairs) {}
  // The value of the attribute whose local name is `local` (and, when given, whose namespace
  // is `space`); nothing when the element has none.
  std::optional<std::string_view> Find(std::string_view local, std::string_view space = {}) const;

 private:
  const char** pairs_;
};

// What a reader does with the events; a handler that finds the document unfit calls Refuse
// with the line for the user, and the parse stops there.
class XmlEvents {
 public:
  virtual ~XmlEvents() = default;
  virtual void Start(std::string_view name, const XmlAttributes& attributes) = 0;
  virtual void End(std::string_view name) = 0;
  virtual void Text(std::string_view text) = 0;

  void Refuse(std::string why) {
    if (!refusal_) refusal_ = std::move(why);
  }
  // A reader that has all it wants stops the parse without a refusal.
  void Finish() { finished_ = true; }
  const std::optional<std::string>& refusal() const { return refusal_; }
  bool stopped() const { return refusal_.has_value() || finished_; }

 private:
  std::optional<std::string> refusal_;
  bool finished_ = false;
};

// One document, fed in pieces as they are inflated. `what` names it in a refusal
// ("xl/workbook.xml").
class XmlStream {
 public:
  // Fails when expat cannot be loaded.
  static platform::Result<XmlStream> Open(XmlEvents& events, std::string what);
  XmlStream(XmlStream&& other) noexcept;
  XmlStream& operator=(XmlStream&&) = delete;
  XmlStream(const XmlStream&) = delete;
  ~XmlStream();

  // Parses the next piece; `last` for the final one. After a refusal or a Finish, further
  // pieces are ignored.
  platform::Result<void> Feed(std::string_view piece, bool last);
  bool stopped() const;

  struct Context;

 private:
  XmlStream(std::unique_ptr<Context> context, std::string what);
  std::unique_ptr<Context> context_;
  std::string what_;
};

// Parses the archive's entry at `index` as one document, `what` its name in refusals.
platform::Result<void> ParseXmlEntry(const ZipEntries& archive, uint64_t index,
                                     const std::string& what, XmlEvents& events);

// The message for a document that is not well-formed.
std::string NotWellFormed(std::string_view what, std::string_view why, unsigned long line);

}  // namespace veldrix::table
