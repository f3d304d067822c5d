// Every fuzz target starts with the console log off: millions of rejected inputs would each
// print their warning, and the fuzzer's own output must stay readable.

#include "platform/engine/Log.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setConsole(false);
    return 0;
}
