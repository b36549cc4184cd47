// The kerning pairs of a BMFont text descriptor, read back for tests: what
// the "kernings" and "kerning" lines say, by a reader of the tests' own.
#pragma once

#include <string>
#include <vector>

struct ListedKerning {
    int first;
    int second;
    int amount;
};

// The pairs of the "kerning first=A second=B amount=K" lines of the text
// descriptor `descriptor`, in their order. `count` gets N of its "kernings
// count=N" line, or −1 when there is none. A line that starts with
// "kerning " but is not formed so adds a test failure and no pair.
std::vector<ListedKerning> descriptor_kerning(const std::string& descriptor, int& count);
