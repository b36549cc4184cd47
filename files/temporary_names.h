// The hidden names temporary files take beside an output: ".NAME.XXXXXX" in
// the output's own folder, the X random, each removed should an interruption
// end the process.
#pragma once

#include <functional>
#include <string>

// Makes a file under a fresh hidden name beside `output_name` in the folder
// open as `folder`, registered for removal on SIGINT, SIGTERM and SIGHUP with
// those signals held back meanwhile (see create_removed_on_interrupt).
// `create` is given each name tried and must make the file there only if
// nothing has that name yet (open with O_EXCL, link), returning 0 or more, or
// -1 with errno set (EEXIST for a name that is taken: the next is tried, up
// to 100).
//
// Returns what `create` returned, with `name` and `handle` (for
// forget_on_interrupt) set. Returns -1 with errno set when every try fails;
// nothing is then made. The output's name is cut to 200 bytes in the hidden
// name, which so stays within a file name's limit.
int create_hidden_temporary(int folder, const std::string& output_name,
                            const std::function<int(const std::string& name)>& create,
                            std::string& name, int& handle);
