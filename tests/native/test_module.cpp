// A module for the loader's tests: an entry point, and two stamp functions,
// one giving the interpreter's interface stamp and one another stamp, as a
// module built from another tree would.
#include "generated/interface_stamp.h"

extern "C" {
__attribute__((visibility("default"))) int kestrilon_test_module_entry = 42;
__attribute__((visibility("default"))) int kestrilon_test_same_stamp() {
    return kestrilon::Interface_Stamp;
}
__attribute__((visibility("default"))) int kestrilon_test_other_stamp() {
    return kestrilon::Interface_Stamp ^ 1;
}
}
