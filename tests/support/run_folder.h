// A temporary folder holding a copy of a test font, for runs of glyphkiln.
#pragma once

#include "tests/support/files.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

#include <string>
#include <utility>
#include <vector>

class RunFolder {
public:
    explicit RunFolder(const std::string& font_name = "DejaVuSans.ttf")
    {
        copy_file_to(test_font(font_name), folder_.file("font.ttf"));
    }

    // Runs glyphkiln on font.ttf with the point size, texture size and
    // switches, in this folder. `options` may add to the run, but the
    // working folder is always this one.
    ProcessResult run(const std::vector<std::string>& arguments, ProcessOptions options = {}) const
    {
        std::vector<std::string> full{"font.ttf"};
        full.insert(full.end(), arguments.begin(), arguments.end());
        return run_command(full, std::move(options));
    }

    // Runs glyphkiln in this folder with exactly `arguments`, the font file's
    // name included.
    ProcessResult run_command(const std::vector<std::string>& arguments,
                              ProcessOptions options = {}) const
    {
        options.working_directory = folder_.path();
        return run_glyphkiln(arguments, options);
    }

    std::string gkf() const { return folder_.file("font.gkf"); }
    std::string bmp() const { return folder_.file("font.bmp"); }
    std::string file(const std::string& name) const { return folder_.file(name); }
    const std::string& path() const { return folder_.path(); }

private:
    TempDir folder_;
};
