// glibc's sin and cos read the floating-point status with mffscrn, mffscrni and mffsl. An older PowerPC takes
// these for plain mffs, but qemu 7.2 raises SIGILL. So the tests rewrite each one as they meet it, and retry.

#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>

namespace {

constexpr uint32_t OpcodeMask = 0xFC0007FE;
constexpr uint32_t Mffs = 0xFC00048E;
/// The bits that tell the newer forms from mffs, and their operand.
constexpr uint32_t FormMask = 0x001FF800;

void rewriteAsMffs(int /*signal*/, siginfo_t* fault, void* /*context*/) {
    auto* instruction = static_cast<uint32_t*>(fault->si_addr);
    if ((*instruction & OpcodeMask) != Mffs || (*instruction & FormMask) == 0) {
        std::signal(SIGILL, SIG_DFL);
        return;
    }
    char* bytes = static_cast<char*>(fault->si_addr);
    const auto pageSize = static_cast<uintptr_t>(getpagesize());
    mprotect(bytes - reinterpret_cast<uintptr_t>(bytes) % pageSize, pageSize,
             PROT_READ | PROT_WRITE | PROT_EXEC);
    *instruction &= ~FormMask;
    __builtin___clear_cache(bytes, bytes + sizeof *instruction);
}

/// Runs before any static initialiser can call the maths library.
[[gnu::constructor(101)]] void installHandler() {
    struct sigaction action {};
    action.sa_sigaction = rewriteAsMffs;
    action.sa_flags = SA_SIGINFO;
    sigaction(SIGILL, &action, nullptr);
}

}  // namespace
