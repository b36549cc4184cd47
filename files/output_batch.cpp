// Several output files replaced together, with the reason when one cannot be.
#include "files/output_batch.h"

#include "files/interrupt_cleanup.h"
#include "files/output_file.h"

#include <memory>

bool write_output_files(const std::vector<OutputContent>& outputs,
                        const std::vector<std::string>& input_paths, std::string& error)
{
    // Every file is opened before any is written, so that a path that cannot
    // take a file costs no work; a file not committed is removed when its
    // OutputFile ends.
    std::vector<std::unique_ptr<OutputFile>> files;
    for (const OutputContent& output : outputs) {
        files.push_back(std::make_unique<OutputFile>());
        if (!files.back()->open(output.path, input_paths)) {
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
    // Each but the last keeps its old file until every one is in place (the
    // last has none after it that could fail). The old files are removed
    // when the OutputFiles end, or by the handler of a signal held back
    // until then.
    const InterruptsDeferred deferred;
    for (std::size_t index = 0; index < outputs.size(); ++index) {
        OutputFile& file = *files[index];
        const bool last = index + 1 == outputs.size();
        if (!(last ? file.commit() : file.commit_keeping_previous())) {
            error = "cannot write " + outputs[index].path + ": " + file.error();
            for (std::size_t done = index; done > 0; --done) {
                files[done - 1]->restore_previous();
            }
            return false;
        }
    }
    return true;
}

bool write_output_file(const std::string& path, const void* data, std::size_t size,
                       const std::vector<std::string>& input_paths, std::string& error)
{
    return write_output_files({OutputContent{path, data, size}}, input_paths, error);
}
