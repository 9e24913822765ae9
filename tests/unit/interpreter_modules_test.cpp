#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>

#include "core/system/interpreter_modules.h"
#include "generated/interface_stamp.h"

namespace kestrilon {
namespace {

Module_Request Test_Module_Request(const char* stamp_symbol) {
    return Module_Request{
        "test module",   "kestrilon-test-module-not-beside.so", KESTRILON_TEST_MODULE, stamp_symbol,
        Interface_Stamp, "kestrilon_test_module_entry",         RTLD_NOW | RTLD_LOCAL};
}

// A module is loaded only when it was built against the same core headers:
// its stamp must be the interpreter's own.
TEST(Interpreter_Modules, AModuleIsLoadedOnlyWithTheInterpretersStamp) {
    std::string failure;
    void* entry = Load_Interpreter_Module(Test_Module_Request("kestrilon_test_same_stamp"), failure);
    ASSERT_NE(entry, nullptr) << failure;
    EXPECT_EQ(*static_cast<int*>(entry), 42);

    failure.clear();
    EXPECT_EQ(Load_Interpreter_Module(Test_Module_Request("kestrilon_test_other_stamp"), failure), nullptr);
    EXPECT_NE(failure.find("belongs to another version of the interpreter"), std::string::npos) << failure;
}

} // namespace
} // namespace kestrilon
