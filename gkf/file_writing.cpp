// Whole output files for gkf, with the reason when one cannot be written.
#include "gkf/file_writing.h"

#include "files/output_file.h"

#include <cerrno>
#include <cstring>

bool write_output_file(const std::string& path, const void* data, std::size_t size,
                       std::string& error)
{
    OutputFile file;
    if (!file.open(path)) {
        error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    file.write(data, size);
    if (!file.finish()) {
        error = "cannot write " + path + " whole";
        return false;
    }
    return true;
}
