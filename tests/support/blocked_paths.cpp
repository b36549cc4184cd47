// Output path blockers for failure tests.
#include "tests/support/blocked_paths.h"

#include <sys/stat.h>
#include <unistd.h>

// Builds once the blockers that each put something at a path so that writing there fails: a
// folder, a link to /dev/full, a dangling link.
const std::vector<PathBlocker>& output_path_blockers()
{
    static const std::vector<PathBlocker> blockers = {
        {"directory", [](const std::string& path) { mkdir(path.c_str(), 0755); }},
        {"link to a full device", [](const std::string& path) { symlink("/dev/full", path.c_str()); }},
        {"dangling link", [](const std::string& path) {
             // The link points inside path.missing, a folder none of these blockers creates, so
             // the link leads nowhere.
             symlink((path + ".missing/file").c_str(), path.c_str());
         }},
    };
    return blockers;
}
