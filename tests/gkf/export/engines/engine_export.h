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

#include <functional>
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
    // More options for gkf export and for gkf render, alike: a kerned case
    // gives both "--kerning" and its font's path.
    std::vector<std::string> export_options;
    std::vector<std::string> render_options;
};

// The options of a case kerned by the DejaVu font `font`, the one its file
// is made from, for gkf export and gkf render alike.
std::vector<std::string> kerned_by(const char* font);

// The cases every engine draws: the basic and the extended set (é, ß and ÿ
// among them), three fonts of the family, bold, italic, solid and underlined,
// and two kerned by the font each file was made from.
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

// Every case in each of `variants`: an engine test's rows.
std::vector<EngineRow> engine_rows(const std::vector<EngineVariant>& variants);

// Rows named "Variant_Case".
struct EngineRowName {
    std::string operator()(const testing::TestParamInfo<EngineRow>& row) const;
};

void PrintTo(const EngineRow& row, std::ostream* stream);

// A case converted, exported and rendered in a fresh folder, for an engine
// to draw.
struct PreparedExport {
    std::string engine_folder;   // the descriptor, its page and text.txt; the driver's output
    std::string descriptor;      // the descriptor's path, in engine_folder
    std::string text_file;       // the text, in engine_folder
    DecodedPng reference;        // gkf render of the text, grey
    std::string metrics;         // what metrics.txt must say
};

// Converts `tested`'s font with glyphkiln in `run`, exports the file in
// `variant` into its folder "engine", renders the text with gkf and works
// out the metrics the engine must report (gkf info's line skip, ascent and
// advances, and the kerning pairs the export lists), into `prepared`. Any
// step that fails fails the test (check with ASSERT_NO_FATAL_FAILURE).
void prepare_export(const EngineVariant& variant, const ExportCase& tested, const RunFolder& run,
                    PreparedExport& prepared);

// Runs `program` with `arguments` with a time limit of `seconds`, its home,
// caches and temporary files inside `folder` (removed with it) and, first,
// the `environment` entries ("NAME=value").
ProcessResult run_in_sandbox(const std::string& folder, unsigned seconds,
                             const std::vector<std::string>& environment,
                             const std::string& program, const std::vector<std::string>& arguments);

// An engine's driver run on a prepared case, and the folder it wrote
// canvas.png and metrics.txt in.
struct EngineDrawing {
    ProcessResult driver;
    std::string output_folder;
};

// Runs a driver on the command line the drivers share, `program`
// `leading_arguments`... DESCRIPTOR TEXT_FILE WIDTH HEIGHT OUT_FOLDER, in the
// sandbox of `run` (run_in_sandbox), with the engine's folder for its output.
EngineDrawing run_driver(const RunFolder& run, const PreparedExport& prepared, unsigned seconds,
                         const std::vector<std::string>& environment, const std::string& program,
                         std::vector<std::string> leading_arguments);

// Runs an engine's driver on a prepared case; `run` is the case's folder
// (see RunFolder).
using DrawWithEngine = std::function<EngineDrawing(const RunFolder& run, const PreparedExport& prepared)>;

// One row of an engine test. Prepares the case in a fresh RunFolder
// (prepare_export), then has the engine draw it, and checks the
// driver's run and its two files: the canvas is the reference's size,
// opaque, grey (red, green and blue equal), inked exactly where the
// reference is, every level within the variant's tolerance of the
// reference's; and metrics.txt says what was worked out. Any step that fails
// fails the test.
void expect_drawn_as_rendered(const EngineRow& row, const DrawWithEngine& draw);
