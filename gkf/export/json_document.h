// JSON output. Documents are built as nlohmann::ordered_json values and
// written by that library (Debian: nlohmann-json3-dev): it escapes every
// string correctly, keeps the fields in the order they were set, and is
// header only, so the installed programs gain no run-time dependency (unlike
// jsoncpp, which also sorts fields; RapidJSON's packaged release is years
// old). gkf only has to hand it well-formed UTF-8, which utf8_text (see
// text/lenient_utf8.h) guarantees for names.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

using JsonValue = nlohmann::ordered_json;

// `document` as JSON text indented by two spaces, with a final newline.
// Every string in it must be well-formed UTF-8 (see utf8_text).
std::string json_document(const JsonValue& document);
