// Whether this build runs under AddressSanitizer, for the tests that cannot:
// it reserves terabytes of address space, and valgrind cannot run its code.
#pragma once

#if defined(__SANITIZE_ADDRESS__)  // gcc
constexpr bool built_with_address_sanitizer = true;
#elif defined(__has_feature)       // clang
#if __has_feature(address_sanitizer)
constexpr bool built_with_address_sanitizer = true;
#else
constexpr bool built_with_address_sanitizer = false;
#endif
#else
constexpr bool built_with_address_sanitizer = false;
#endif
