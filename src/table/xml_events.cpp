#include "table/xml_events.h"

#include <climits>
#include <memory>
#include <utility>

#include "platform/host/expat_library.h"

namespace veldrix::table {

namespace {

constexpr char kNamespaceBar = '|';

const platform::host::ExpatLibrary* Library() {
  return platform::host::Expat();
}

}  // namespace

// What expat's handlers reach: the reader's events, and the parser to stop the moment one of
// them refuses, so that nothing after a refused declaration is read.
struct XmlStream::Context {
  XmlEvents* events;
  std::string what;
  XML_Parser parser = nullptr;

  static Context& Of(void* data) { return *static_cast<Context*>(data); }
  void StopIfDone() const {
    if (events->stopped()) Library()->stop_parser(parser, XML_FALSE);
  }
};

namespace {

using Context = XmlStream::Context;

void OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  const Context& context = Context::Of(data);
  if (context.events->stopped()) return;
  context.events->Start(name, XmlAttributes(attributes));
  context.StopIfDone();
}

void OnEnd(void* data, const XML_Char* name) {
  const Context& context = Context::Of(data);
  if (context.events->stopped()) return;
  context.events->End(name);
  context.StopIfDone();
}

void OnText(void* data, const XML_Char* text, int length) {
  const Context& context = Context::Of(data);
  if (context.events->stopped() || length <= 0) return;
  context.events->Text(std::string_view(text, static_cast<size_t>(length)));
  context.StopIfDone();
}

// A DOCTYPE is where entities would be declared: the document is refused, and the parse
// stopped, before expat reads anything it declares.
void OnDoctype(void* data, const XML_Char* /*name*/, const XML_Char* /*system_id*/,
               const XML_Char* /*public_id*/, int /*has_internal_subset*/) {
  const Context& context = Context::Of(data);
  context.events->Refuse(context.what + ": it declares a DOCTYPE, which no workbook holds");
  context.StopIfDone();
}

void OnEntity(void* data, const XML_Char* /*name*/, int /*parameter*/, const XML_Char* /*value*/,
              int /*length*/, const XML_Char* /*base*/, const XML_Char* /*system_id*/,
              const XML_Char* /*public_id*/, const XML_Char* /*notation*/) {
  const Context& context = Context::Of(data);
  context.events->Refuse(context.what + ": it declares an entity, which no workbook holds");
  context.StopIfDone();
}

}  // namespace

std::string_view LocalName(std::string_view name) {
  const size_t bar = name.rfind(kNamespaceBar);
  return bar == std::string_view::npos ? name : name.substr(bar + 1);
}

std::optional<std::string_view> XmlAttributes::Find(std::string_view local,
                                                    std::string_view space) const {
  for (const char** pair = pairs_; pair != nullptr && pair[0] != nullptr; pair += 2) {
    const std::string_view name(pair[0]);
    if (LocalName(name) != local) continue;
    if (!space.empty()) {
      const size_t bar = name.rfind(kNamespaceBar);
      if (bar == std::string_view::npos || name.substr(0, bar) != space) continue;
    }
    return std::string_view(pair[1]);
  }
  return std::nullopt;
}

std::string NotWellFormed(std::string_view what, std::string_view why, unsigned long line) {
  return std::string(what) + " is not well-formed XML (" + std::string(why) + ", line " +
         std::to_string(line) + ")";
}

platform::Result<XmlStream> XmlStream::Open(XmlEvents& events, std::string what) {
  const auto* x = Library();
  if (x == nullptr) {
    return platform::Unexpected(
        platform::Failure{"reading .xlsx and .ods files needs libexpat (package libexpat1)"});
  }
  auto context = std::make_unique<Context>(Context{&events, what});
  context->parser = x->parser_create_ns(nullptr, kNamespaceBar);
  if (context->parser == nullptr) return platform::Unexpected(platform::Failure{"out of memory"});
  // Parameter entities (and with them any external DTD) are never read.
  x->set_param_entity_parsing(context->parser, XML_PARAM_ENTITY_PARSING_NEVER);
  x->set_user_data(context->parser, context.get());
  x->set_element_handler(context->parser, OnStart, OnEnd);
  x->set_character_data_handler(context->parser, OnText);
  x->set_start_doctype_decl_handler(context->parser, OnDoctype);
  x->set_entity_decl_handler(context->parser, OnEntity);
  return XmlStream(std::move(context), std::move(what));
}

XmlStream::XmlStream(std::unique_ptr<Context> context, std::string what)
    : context_(std::move(context)), what_(std::move(what)) {}

XmlStream::XmlStream(XmlStream&& other) noexcept = default;

XmlStream::~XmlStream() {
  if (context_ != nullptr) Library()->parser_free(context_->parser);
}

bool XmlStream::stopped() const {
  return context_->events->stopped();
}

platform::Result<void> XmlStream::Feed(std::string_view piece, bool last) {
  XmlEvents& events = *context_->events;
  if (events.stopped()) return {};
  const auto* x = Library();
  XML_Parser parser = context_->parser;
  // expat takes an int length: pieces come in far smaller, but a caller's large piece is fed
  // in parts.
  while (true) {
    const size_t part = piece.size() > INT_MAX / 2 ? INT_MAX / 2 : piece.size();
    const bool final_part = last && part == piece.size();
    const XML_Status status =
        x->parse(parser, piece.data(), static_cast<int>(part), final_part ? 1 : 0);
    if (events.refusal()) {
      return platform::Unexpected(platform::Failure{*events.refusal()});
    }
    if (events.stopped()) return {};
    if (status != XML_STATUS_OK) {
      return platform::Unexpected(platform::Failure{NotWellFormed(
          what_, x->error_string(x->get_error_code(parser)), x->get_current_line_number(parser))});
    }
    piece.remove_prefix(part);
    if (piece.empty()) return {};
  }
}

}  // namespace veldrix::table

namespace veldrix::table {

platform::Result<void> ParseXmlEntry(const ZipEntries& archive, uint64_t index,
                                     const std::string& what, XmlEvents& events) {
  platform::Result<XmlStream> stream = XmlStream::Open(events, what);
  if (!stream) return platform::Unexpected(stream.error());
  platform::Result<void> read =
      archive.Read(index, [&stream](std::string_view piece) -> platform::Result<bool> {
        if (auto fed = stream->Feed(piece, false); !fed) return platform::Unexpected(fed.error());
        return !stream->stopped();
      });
  if (!read) return read;
  return stream->Feed({}, true);
}

}  // namespace veldrix::table
