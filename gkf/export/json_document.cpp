// JSON documents as text.
#include "gkf/export/json_document.h"

namespace {

constexpr int json_indent = 2;

}  // namespace

std::string json_document(const JsonValue& document)
{
    // The library's strict handler would throw on a string that is not
    // UTF-8; every string gkf writes has been through utf8_text, so the
    // replacing handler, which never throws, never has anything to replace.
    return document.dump(json_indent, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}
