// The --kerning option of export and render: the kerning pairs of the source
// font it names, for the command's font file.
#pragma once

#include "gkf/commands/command_functions.h"
#include "gkf/kerning/kerning_pairs.h"

#include <string>
#include <vector>

// The kerning the command line of `request` asks for: with --kerning FONT,
// the pairs of FONT for the font file of the first operand (see
// font_kerning_pairs: FONT must prove to be that file's font); without it,
// none. Returns true with `pairs` sorted as kerning_amount needs them (empty
// without --kerning). Returns false with `error` as font_kerning_pairs gives
// it, one line without the "gkf: " prefix, when FONT cannot be read or is not
// the file's. Writes nothing; the caller checks the font before any output.
bool requested_kerning(const CommandRequest& request, std::vector<KerningPair>& pairs,
                       std::string& error);

// The files the command of `request` reads, which none of its outputs may
// replace: the font file of the first operand and, with --kerning, the
// source font.
std::vector<std::string> files_read(const CommandRequest& request);
