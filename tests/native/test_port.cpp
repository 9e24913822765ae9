// A port library for the PARALLEL_ON tests, with the two entry points a
// real one has. Ports 0 .. 1000 are looped back: Inp32 reads the last byte
// Out32 wrote to the same port, so a test sees that each write reached the
// library with its port and value. A port never written reads 0xA5.
#include <cstdint>

namespace {
std::int32_t Written[1001];
bool Was_Written[1001];
} // namespace

extern "C" {

__attribute__((visibility("default"))) void Out32(std::int16_t port, std::int16_t value) {
    if (port < 0 || port > 1000) return;
    Written[port] = value;
    Was_Written[port] = true;
}

__attribute__((visibility("default"))) std::int16_t Inp32(std::int16_t port) {
    if (port < 0 || port > 1000 || !Was_Written[port]) return 0xA5;
    return static_cast<std::int16_t>(Written[port]);
}
}
