// A temporary folder holding a copy of a test font, for runs of glyphkiln.
#pragma once

#include "tests/support/files.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

#include <string>
#include <vector>

class RunFolder {
public:
    explicit RunFolder(const std::string& font_name = "DejaVuSans.ttf")
    {
        copy_file_to(test_font(font_name), folder_.file("font.ttf"));
    }

    // Runs glyphkiln on font.ttf with the point size, texture size and switches.
    ProcessResult run(const std::vector<std::string>& arguments) const
    {
        std::vector<std::string> full{"font.ttf"};
        full.insert(full.end(), arguments.begin(), arguments.end());
        ProcessOptions options;
        options.working_directory = folder_.path();
        return run_glyphkiln(full, options);
    }

    std::string gkf() const { return folder_.file("font.gkf"); }
    std::string bmp() const { return folder_.file("font.bmp"); }
    std::string file(const std::string& name) const { return folder_.file(name); }

private:
    TempDir folder_;
};
