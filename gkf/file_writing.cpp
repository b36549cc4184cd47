// Whole output files for gkf, with the reason when one cannot be written.
#include "gkf/file_writing.h"

#include "files/file_identity.h"
#include "files/output_file.h"

#include <memory>

bool write_output_files(const std::vector<OutputContent>& outputs, const std::string& input_path,
                        std::string& error)
{
    for (const OutputContent& output : outputs) {
        if (names_same_file(output.path, input_path)) {
            error = "cannot create " + output.path + ": it is the input file";
            return false;
        }
    }
    // Every file is opened before any is written, so that a path that cannot
    // take a file costs no work; a file not committed is removed when its
    // OutputFile ends.
    std::vector<std::unique_ptr<OutputFile>> files;
    for (const OutputContent& output : outputs) {
        files.push_back(std::make_unique<OutputFile>());
        if (!files.back()->open(output.path)) {
            error = "cannot create " + output.path + ": " + files.back()->error();
            return false;
        }
    }
    for (std::size_t index = 0; index < outputs.size(); ++index) {
        OutputFile& file = *files[index];
        file.write(outputs[index].data, outputs[index].size);
        if (!file.seal()) {
            error = "cannot write " + outputs[index].path + ": " + file.error();
            return false;
        }
    }
    for (std::size_t index = 0; index < outputs.size(); ++index) {
        if (!files[index]->commit()) {
            error = "cannot write " + outputs[index].path + ": " + files[index]->error();
            return false;
        }
    }
    return true;
}

bool write_output_file(const std::string& path, const void* data, std::size_t size,
                       const std::string& input_path, std::string& error)
{
    return write_output_files({OutputContent{path, data, size}}, input_path, error);
}
