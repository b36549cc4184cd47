// rle_encode: the exact pairs for each kind of input, and that they expand back.
#include "fontfile/rle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks rle_encode's output of (count, value) byte pairs. encode runs it into a buffer sized for
// the worst case and prefilled with 0xEE, so that a write past the returned length shows. expand
// decodes the pairs back and flags any count of 0. The tests compare the exact pairs for chosen
// inputs, the worst-case size, run splitting at 255 and empty input. A run of n equal bytes takes
// ceil(n / 255) pairs: full pairs of 255 and then the remainder.
std::vector<std::uint8_t> encode(const std::vector<std::uint8_t>& input)
{
    // Alternating input gives the largest output, two bytes per input byte. The two spare bytes
    // keep the sentinel at index written inside the buffer even then.
    std::vector<std::uint8_t> output(2 * input.size() + 2, 0xEE);
    const std::int32_t written =
        rle_encode(output.data(), input.data(), static_cast<std::int32_t>(input.size()));
    EXPECT_GE(written, 0);
    EXPECT_EQ(output[static_cast<std::size_t>(written)], 0xEE) << "wrote past its result";
    output.resize(static_cast<std::size_t>(written));
    return output;
}

std::vector<std::uint8_t> expand(const std::vector<std::uint8_t>& pairs)
{
    std::vector<std::uint8_t> bytes;
    // index + 1 < size drops a trailing odd byte instead of reading past the end.
    for (std::size_t index = 0; index + 1 < pairs.size(); index += 2) {
        EXPECT_NE(pairs[index], 0) << "pair " << index / 2 << " has count 0";
        // Appends count copies of value; a count of 0 would add nothing and hide a wasted pair.
        bytes.insert(bytes.end(), pairs[index], pairs[index + 1]);
    }
    return bytes;
}

std::vector<std::uint8_t> repeated(std::size_t count, std::uint8_t value)
{
    return std::vector<std::uint8_t>(count, value);
}

std::vector<std::uint8_t> join(std::vector<std::uint8_t> first, const std::vector<std::uint8_t>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Each (255, 0) pair is one full run of 255 zeros.
std::vector<std::uint8_t> full_runs_of_zero(int count)
{
    std::vector<std::uint8_t> pairs;
    for (int pair = 0; pair < count; ++pair) {
        pairs.push_back(255);
        pairs.push_back(0);
    }
    return pairs;
}

struct RleCase {
    const char* name;
    std::vector<std::uint8_t> input;
    std::vector<std::uint8_t> pairs;
};

TEST(Rle, EncodesEachCaseToItsExactPairsAndExpandsBack)
{
    // Worked examples: 300 zeros = 255 + 45 gives (255,0,45,0); 258 bytes of 255 = 255 + 3; 8192
    // zeros = 32 × 255 + 32 gives 33 pairs.
    const RleCase cases[] = {
        {"single byte", {9}, {1, 9}},
        {"run then change", {5, 5, 5, 7}, {3, 5, 1, 7}},
        {"255 equal bytes", repeated(255, 0), {255, 0}},
        {"256 equal bytes", repeated(256, 0), {255, 0, 1, 0}},
        {"300 equal bytes", repeated(300, 0), {255, 0, 45, 0}},
        {"510 equal bytes", repeated(510, 7), {255, 7, 255, 7}},
        {"alternating", {0, 255, 0, 255, 0}, {1, 0, 1, 255, 1, 0, 1, 255, 1, 0}},
        {"255 then a change", join(repeated(255, 3), {4}), {255, 3, 1, 4}},
        {"value 255 in runs", join(repeated(2, 255), repeated(256, 255)), {255, 255, 3, 255}},
        // 32 full runs and the remainder: L = 66, a 182-byte file at texture size 128.
        {"all-black basic atlas of 128", repeated(8192, 0), join(full_runs_of_zero(32), {32, 0})},
    };
    for (const RleCase& tested : cases) {
        const std::vector<std::uint8_t> pairs = encode(tested.input);
        EXPECT_EQ(pairs, tested.pairs) << tested.name;
        EXPECT_EQ(expand(pairs), tested.input) << tested.name;
    }
}

TEST(Rle, AlternatingBytesTakeTwiceTheirLength)
{
    std::vector<std::uint8_t> input(4096);
    for (std::size_t index = 0; index < input.size(); ++index) {
        input[index] = index % 2 == 0 ? 0 : 255;
    }
    const std::vector<std::uint8_t> pairs = encode(input);
    // No two neighbouring bytes are equal, so every byte becomes its own pair.
    EXPECT_EQ(pairs.size(), 2 * input.size());
    EXPECT_EQ(expand(pairs), input);
}

// Runs of every length around the 255 boundary, between differing bytes.
TEST(Rle, RunsOfEveryLengthRoundTripWithMaximalPairs)
{
    std::vector<std::uint8_t> input;
    for (std::size_t length = 1; length <= 600; ++length) {
        // Odd and even lengths use different values, so adjacent runs never merge into one.
        input.insert(input.end(), length, static_cast<std::uint8_t>(length % 2 == 0 ? 10 : 20));
    }
    const std::vector<std::uint8_t> pairs = encode(input);
    EXPECT_EQ(expand(pairs), input);
    std::size_t expected_pairs = 0;
    for (std::size_t length = 1; length <= 600; ++length) {
        // (length + 254) / 255 rounds up: 255 gives 1, 256 gives 2, 510 gives 2, 511 gives 3.
        expected_pairs += (length + 254) / 255;
    }
    EXPECT_EQ(pairs.size(), 2 * expected_pairs);
}

TEST(Rle, NothingToEncodeWritesNothing)
{
    std::uint8_t output[2] = {0xEE, 0xEE};
    const std::uint8_t input[1] = {1};
    // A length of 0 must return 0 and leave the output untouched, even though the input pointer is
    // valid.
    EXPECT_EQ(rle_encode(output, input, 0), 0);
    EXPECT_EQ(output[0], 0xEE);
}

}  // namespace
