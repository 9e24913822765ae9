// A small native library for the DLL_CALL tests: routines with zero to six
// 32-bit integer arguments and a 32-bit integer result.
#include <cstdint>

extern "C" {

__attribute__((visibility("default"))) std::int32_t kestrilon_test_answer() { return 42; }
__attribute__((visibility("default"))) std::int32_t kestrilon_test_negate(std::int32_t a) { return -a; }
__attribute__((visibility("default"))) std::int32_t kestrilon_test_subtract(std::int32_t a, std::int32_t b) {
    return a - b;
}
__attribute__((visibility("default"))) std::int32_t kestrilon_test_digits3(std::int32_t a, std::int32_t b,
                                                                          std::int32_t c) {
    return a * 100 + b * 10 + c;
}
__attribute__((visibility("default"))) std::int32_t kestrilon_test_digits4(std::int32_t a, std::int32_t b,
                                                                          std::int32_t c, std::int32_t d) {
    return a * 1000 + b * 100 + c * 10 + d;
}
__attribute__((visibility("default"))) std::int32_t kestrilon_test_digits5(std::int32_t a, std::int32_t b,
                                                                          std::int32_t c, std::int32_t d,
                                                                          std::int32_t e) {
    return a * 10000 + b * 1000 + c * 100 + d * 10 + e;
}
// Argument order matters: each argument has its own weight.
__attribute__((visibility("default"))) std::int32_t kestrilon_test_digits6(std::int32_t a, std::int32_t b,
                                                                          std::int32_t c, std::int32_t d,
                                                                          std::int32_t e, std::int32_t f) {
    return a * 100000 + b * 10000 + c * 1000 + d * 100 + e * 10 + f;
}
}

// Crashes the way a routine handed a bad pointer does (an aligned address
// in the unmapped first page, so that only the memory access fails).
extern "C" __attribute__((visibility("default"))) std::int32_t kestrilon_test_crash(std::int32_t address) {
    return *reinterpret_cast<volatile std::int32_t*>(static_cast<std::intptr_t>(address));
}
