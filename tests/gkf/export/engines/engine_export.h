// What every engine test of the export shares: the cases each engine draws,
// the variants of the descriptor, the preparation of a case (convert, export,
// render the reference), running an engine's driver in a sandbox of the
// case's folder, and the comparison of what the engine drew and read with
// what gkf render draws and gkf info says.
//
// An engine's driver is a small program of the engine's own runtime. It loads
// the descriptor and its page as they are, draws the text white on black from
// the top-left corner of a canvas of the reference's size, and writes into
// its output folder canvas.png (RGBA) and metrics.txt: "height N" (the line
// height it read), "baseline N" (the base it read, left out by engines that
// read none), then "width N" for each line of the text (the pen's travel over
// the line: advances, plus kerning where the engine applies it).
#pragma once

#include "tests/support/png_read.h"
#include "tests/support/process.h"
#include "tests/support/run_folder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

// One text drawn with one conversion of a test font.
struct ExportCase {
    const char* name;                         // a few words: the row's name
    const char* font;                         // a DejaVu font file
    std::vector<std::string> conversion;      // glyphkiln's arguments after the font
    std::string text;                         // UTF-8; '\n' ends a line
    std::vector<std::string> export_options;  // more gkf export options (kerning, one day)
    std::vector<std::string> render_options;  // more gkf render options, to match them
};

// The cases every engine draws: the basic and the extended set (é, ß and ÿ
// among them), three fonts of the family, bold, italic, solid and underlined.
const std::vector<ExportCase>& export_cases();

// One variant of the descriptor as one engine reads it.
struct EngineVariant {
    const char* name;                 // the engine and the variant: "JimpXml"
    std::vector<std::string> format;  // the gkf export options that choose the variant
    const char* descriptor;           // the descriptor's file name: "font.fnt", "font.json"
    // The largest difference allowed between a level the engine drew and the
    // reference's, 0 for an engine that composes exactly; the engine's test
    // says why when it is not 0. Ink positions must match in any case.
    int level_tolerance;
    bool reads_base;                  // whether the engine reads common's base
};

using EngineRow = std::tuple<EngineVariant, ExportCase>;

// Rows named "Variant_Case".
struct EngineRowName {
    std::string operator()(const testing::TestParamInfo<EngineRow>& row) const;
};

void PrintTo(const EngineRow& row, std::ostream* stream);

// A case converted, exported and rendered in a fresh folder.
struct PreparedExport {
    std::string engine_folder;   // the descriptor, its page and text.txt; the driver's output
    std::string descriptor;      // the descriptor's path, in engine_folder
    std::string text_file;       // the text, in engine_folder
    DecodedPng reference;        // gkf render of the text, grey
    std::string metrics;         // what metrics.txt must say
};

// Converts `tested` with glyphkiln in `run` (a RunFolder of the case's
// font), exports the file into the folder "engine" there in `variant`,
// renders the text with gkf and works out the metrics the engine must report
// (from gkf info's line skip, ascent and advances, and the kerning pairs of
// the export). Fails the test on any step that fails.
void prepare_export(const EngineVariant& variant, const ExportCase& tested, const RunFolder& run,
                    PreparedExport& prepared);

// Runs `program` with `arguments` with a time limit of `seconds`, its home,
// caches and temporary files inside `folder` (removed with it) and, first,
// the `environment` entries ("NAME=value").
ProcessResult run_in_sandbox(const std::string& folder, unsigned seconds,
                             const std::vector<std::string>& environment,
                             const std::string& program, const std::vector<std::string>& arguments);

// Checks the driver's run and its two files in `output_folder`: the canvas
// is the reference's size, opaque, grey (red, green and blue equal), inked
// exactly where the reference is, every level within the variant's
// tolerance of the reference's; and metrics.txt says what prepare_export
// worked out.
void expect_drawn_as_rendered(const EngineVariant& variant, const PreparedExport& prepared,
                              const ProcessResult& driver, const std::string& output_folder);
