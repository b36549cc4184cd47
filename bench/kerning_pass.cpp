// The kerning pass on its own, for the benchmark: a source font's kerning
// pairs for a font file made from it, as gkf computes them before writing an
// export. bench/run.sh counts its instructions under callgrind.
//
//   glyphkiln_kerning_pass FONT FILE.gkf   # prints the number of pairs
#include "fontfile/font_file_reader.h"
#include "gkf/kerning/font_kerning.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: glyphkiln_kerning_pass FONT FILE.gkf\n";
        return 2;
    }
    glyphkiln::FontFileContents file;
    std::string error;
    std::vector<KerningPair> pairs;
    if (!glyphkiln::read_font_file(argv[2], file, error) ||
        !font_kerning_pairs(argv[1], argv[2], file, pairs, error)) {
        std::cerr << error << '\n';
        return 1;
    }
    std::cout << pairs.size() << " pairs\n";
    return 0;
}
