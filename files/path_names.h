// Taking a path apart by name: its last component, the folder it lies in, and
// the path without that component's extension. Pure string work; nothing
// touches the disk.
#pragma once

#include <string>

// What follows the last "/" of `path`, or all of `path` when it has none:
//   "x/fonts.old/arial.ttf" -> "arial.ttf", "arial" -> "arial", "dir/" -> "".
std::string last_path_component(const std::string& path);

// The folder `path` lies in, as a path that names it: what precedes the last
// "/", "/" for a file at the root, "." when `path` has no "/":
//   "x/fonts.old/arial.ttf" -> "x/fonts.old", "/arial" -> "/", "arial" -> ".".
std::string containing_folder(const std::string& path);

// `path` without the extension of its last component. Only a dot inside that
// component counts, and not when it is the component's first character, so
// the folders and the file's own name always stay:
//   "a.b.ttf" -> "a.b", "fonts.old/arial" -> "fonts.old/arial",
//   "./arial" -> "./arial", "dir/.hidden" -> "dir/.hidden", "myfont" -> "myfont".
std::string path_without_extension(const std::string& path);
