/*
 * Copies through two descriptors in a fixed order: open the source, create the destination, move
 * the content, then set attributes and permissions, and close. The result counts as copied only if
 * the close succeeds too; otherwise the new file is removed.
 */
#include "core/services/file_copy.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace kestrilon {
namespace {

// Closes the descriptor however the copy ends.
struct Descriptor {
    int Value = -1;
    ~Descriptor() {
        if (Value >= 0) ::close(Value);
    }
};

bool Copy_Content(int from, int to) {
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        for (ssize_t done = 0; done < got;) {
            // A write may take fewer bytes than asked, so the rest is offered again from where it
            // stopped.
            const ssize_t written = ::write(to, buffer.data() + done, static_cast<std::size_t>(got - done));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            done += written;
        }
    }
}

// The Windows attributes travel with the copy when the file systems keep them.
void Copy_Dos_Attributes(int from, int to) {
    char value[256];
    const ssize_t length = fgetxattr(from, "user.DOSATTRIB", value, sizeof value);
    // The result is ignored: losing the attributes does not fail the copy.
    if (length > 0) fsetxattr(to, "user.DOSATTRIB", value, static_cast<std::size_t>(length), 0);
}

} // namespace

Copy_Result Copy_File(const std::string& source, const std::string& destination) {
    if (source.empty()) return Copy_Result::Source_Missing;
    Descriptor from{::open(source.c_str(), O_RDONLY | O_CLOEXEC)};
    if (from.Value < 0) return errno == ENOENT ? Copy_Result::Source_Missing : Copy_Result::Failed;
    struct stat status {};
    if (fstat(from.Value, &status) != 0 || S_ISDIR(status.st_mode) || destination.empty())
        return Copy_Result::Failed;
    // O_EXCL refuses an existing file, so the unlink below can only follow a creation by this
    // call. Until the content is complete, only the owner has access.
    Descriptor to{::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)};
    if (to.Value < 0) return Copy_Result::Failed;
    bool copied = Copy_Content(from.Value, to.Value);
    if (copied) {
        Copy_Dos_Attributes(from.Value, to.Value);
        copied = fchmod(to.Value, status.st_mode & 0777) == 0; // never set-user-id bits
    }
    const int descriptor = to.Value;
    // Gives up the descriptor so that the destructor does not close it a second time. Closing by
    // hand lets a late write error be seen.
    to.Value = -1;
    copied = ::close(descriptor) == 0 && copied;
    if (!copied) ::unlink(destination.c_str());
    return copied ? Copy_Result::Copied : Copy_Result::Failed;
}

} // namespace kestrilon
