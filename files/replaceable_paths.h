// What may stand at an output's path and be replaced by the new file, and
// why anything else is refused. Looks at the disk; changes nothing.
#pragma once

#include <string>
#include <vector>

// Empty when whatever stands at `name` in the folder open as `folder` may be
// replaced: nothing, a regular file, a FIFO or a socket (never opened), or a
// symbolic link that dangles or leads, through any chain of links, to a
// regular file outside /proc (the link is replaced, its target untouched).
//
// Otherwise the reason, in words fit to follow "cannot create PATH: ":
//   "it is the input file"   it is, or leads to, one of the files at
//                            `input_paths` (the same device and inode), the
//                            files the program reads; an empty list
//                            protects nothing;
//   "Is a directory"         a directory (the empty name, "." and ".." too);
//   "it is a device, not a file";
//   "it is a link into /proc"  a link whose chain passes through /proc,
//                            wherever it then leads: /proc/self/fd/1 (which
//                            /dev/stdout names) is the process's own output,
//                            and /proc/self/environ is no file of the user's;
//   "it is a link to a folder, device, pipe or socket, not to a file".
// A link is judged by where it leads, not by its text: each step is resolved
// from the folder of the link it came from, so relative links and links
// through linked folders count alike. A chain of more than 40 links counts as
// dangling, as the system would find it.
//
// Checked at the moment of the call: what stands at the path may change
// before the new file replaces it.
std::string why_not_replaceable(int folder, const std::string& name,
                                const std::vector<std::string>& input_paths);
