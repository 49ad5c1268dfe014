#include "app/SingleInstance.h"

#include <juce_cryptography/juce_cryptography.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace app {

namespace {

// Marks the messages of this hand-over, so no other program's bytes are taken for one.
constexpr juce::uint32 kMagic = 0x53434931;
constexpr size_t kHeaderSize = 2 * sizeof(juce::uint32);
// A command line longer than this is no start's.
constexpr juce::uint32 kLargestMessage = 64 * 1024;
// The running one's answer once it has handled a handed-over command line.
constexpr char kTaken[] = {'t', 'a', 'k', 'e', 'n'};
// How often a later start tries again to reach a running one not listening yet.
constexpr int kRetryMs = 10;
// How long a connection may take to send its command line before it is closed.
constexpr juce::uint32 kSenderLimitMs = 1000;

// A message as it goes through the socket: the mark, the size, the bytes.
juce::MemoryBlock frame(const void* data, size_t size) {
    const juce::uint32 header[] = {juce::ByteOrder::swapIfBigEndian(kMagic),
                                   juce::ByteOrder::swapIfBigEndian(static_cast<juce::uint32>(size))};
    juce::MemoryBlock block(header, sizeof(header));
    block.append(data, size);
    return block;
}

// Takes the first whole message off the front of `bytes`; bytes that cannot
// start one are dropped, so a stray writer's bytes do not block the socket.
std::optional<juce::MemoryBlock> takeMessage(juce::MemoryBlock& bytes) {
    while (bytes.getSize() >= kHeaderSize) {
        juce::uint32 header[2];
        bytes.copyTo(header, 0, sizeof(header));
        const auto size = juce::ByteOrder::swapIfBigEndian(header[1]);
        if (juce::ByteOrder::swapIfBigEndian(header[0]) != kMagic || size > kLargestMessage) {
            bytes.removeSection(0, 1);
            continue;
        }
        if (bytes.getSize() < kHeaderSize + size)
            return std::nullopt;
        juce::MemoryBlock message(static_cast<const char*>(bytes.getData()) + kHeaderSize, size);
        bytes.removeSection(0, kHeaderSize + size);
        return message;
    }
    return std::nullopt;
}

bool isExpired(juce::uint32 until) {
    return juce::Time::getMillisecondCounter() >= until;
}

int millisecondsLeft(juce::uint32 until) {
    return isExpired(until) ? 0 : static_cast<int>(until - juce::Time::getMillisecondCounter());
}

// Writes the whole block before the time is up; false when it could not.
bool writeAll(int fd, const juce::MemoryBlock& block, juce::uint32 until) {
    size_t written = 0;
    while (written < block.getSize()) {
        const auto done =
            ::send(fd, static_cast<const char*>(block.getData()) + written, block.getSize() - written, MSG_NOSIGNAL);
        if (done > 0) {
            written += static_cast<size_t>(done);
            continue;
        }
        if ((errno != EAGAIN && errno != EINTR) || isExpired(until))
            return false;
        pollfd ready{fd, POLLOUT, 0};
        ::poll(&ready, 1, millisecondsLeft(until));
    }
    return true;
}

// A folder of this user's own, not a link, that no one else can write into;
// `privateToo`: that no one else can enter either. A folder that others may
// have written into is never taken, even the user's own.
bool isOwnFolder(const juce::File& folder, bool privateToo) {
    struct stat info {};
    if (::lstat(folder.getFullPathName().toRawUTF8(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid())
        return false;
    return (info.st_mode & (privateToo ? 077 : 022)) == 0;
}

// The names a folder of the user's own may have in the shared temporary
// folder: another user may have made the first ones (a link, a folder open
// to all), so the same few names are tried, in the same order, by every start.
constexpr int kTemporaryFolderNames = 8;

juce::File temporaryFolderNamed(int index) {
    const juce::String name = "sonocraft-" + juce::String(static_cast<juce::int64>(::getuid()));
    return juce::File::getSpecialLocation(juce::File::tempDirectory)
        .getChildFile(index == 0 ? name : name + "." + juce::String(index));
}

// The user's folders where lock and socket may be, in the order a start
// takes them: the runtime folder, then those already made in the temporary
// folder. When there is none, the first free name there is made now. Empty
// when no folder of the user's own can be had.
std::vector<juce::File> runtimeFolders() {
    std::vector<juce::File> folders;
    const juce::String given = juce::SystemStats::getEnvironmentVariable("XDG_RUNTIME_DIR", {});
    if (juce::File::isAbsolutePath(given) && isOwnFolder(juce::File(given), false))
        folders.push_back(juce::File(given));
    for (int index = 0; index < kTemporaryFolderNames; ++index)
        if (isOwnFolder(temporaryFolderNamed(index), true))
            folders.push_back(temporaryFolderNamed(index));
    for (int index = 0; index < kTemporaryFolderNames && folders.empty(); ++index) {
        const auto candidate = temporaryFolderNamed(index);
        if (::mkdir(candidate.getFullPathName().toRawUTF8(), 0700) == 0 && isOwnFolder(candidate, true))
            folders.push_back(candidate);
    }
    return folders;
}

// The data folder's own name in a runtime folder: a start through a link
// to the folder meets the one through its real path.
juce::File runtimeFileFor(const juce::File& folder, const juce::File& dataFolder, const char* suffix) {
    juce::String path = dataFolder.getFullPathName();
    if (char* real = ::realpath(path.toRawUTF8(), nullptr)) {
        path = juce::String::fromUTF8(real);
        std::free(real);
    }
    const juce::String name = juce::SHA256(path.toUTF8()).toHexString().substring(0, 24);
    return folder.getChildFile("sonocraft-" + name + suffix);
}

juce::File firstRuntimeFileFor(const juce::File& dataFolder, const char* suffix) {
    const auto folders = runtimeFolders();
    return folders.empty() ? juce::File() : runtimeFileFor(folders.front(), dataFolder, suffix);
}

constexpr const char* kLockSuffix = ".lock";
constexpr const char* kSocketSuffix = ".socket";

// Whether a running start holds the lock file (which is left as it is).
bool isHeld(const juce::File& lockFile) {
    const int fd = ::open(lockFile.getFullPathName().toRawUTF8(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// The socket's address; false when the path does not fit in one.
bool toAddress(const juce::File& socketFile, sockaddr_un& address) {
    const juce::String path = socketFile.getFullPathName();
    address = {};
    address.sun_family = AF_UNIX;
    if (socketFile == juce::File() || path.getNumBytesAsUTF8() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.toRawUTF8(), path.getNumBytesAsUTF8());
    return true;
}

// The later start's side once connected: sends the command line and waits
// for the answer that it was handled.
bool exchange(int fd, const juce::String& commandLine, juce::uint32 until) {
    // With its terminating zero, so that a start without arguments sends bytes too.
    if (!writeAll(fd, frame(commandLine.toRawUTF8(), commandLine.getNumBytesAsUTF8() + 1), until))
        return false;
    juce::MemoryBlock received;
    while (!isExpired(until)) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, millisecondsLeft(until)) <= 0)
            continue;
        char bytes[kHeaderSize + sizeof(kTaken)];
        const auto got = ::recv(fd, bytes, sizeof(bytes), 0);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
            return false;  // the running one went away without an answer
        if (got > 0)
            received.append(bytes, static_cast<size_t>(got));
        if (const auto message = takeMessage(received))
            return message->matches(kTaken, sizeof(kTaken));
    }
    return false;
}

}  // namespace

// The running one's side. Its thread sleeps in poll() until a start connects
// or writes, or the listener ends, so an idle application is not woken by it.
// Each command line is answered once the message thread has handled it; a
// connection that sends none in time is closed, and others are served meanwhile.
class SingleInstance::Listener : private juce::Thread {
public:
    Listener(const juce::File& socketFile, std::function<void(const juce::String&)> callback)
        : juce::Thread(kThreadName),
          path(socketFile.getFullPathName()),
          handoff(std::make_shared<Handoff>(std::move(callback))) {
        sockaddr_un address;
        if (!toAddress(socketFile, address))
            return;
        // The lock is ours: what carries the socket's name was left by a run that ended.
        ::unlink(path.toRawUTF8());
        server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (server >= 0 && ::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
            ::listen(server, SOMAXCONN) == 0 && ::pipe2(wake, O_CLOEXEC) == 0)
            startThread();
    }

    ~Listener() override {
        handoff->listening = false;
        signalThreadShouldExit();
        if (wake[1] >= 0) [[maybe_unused]]
            const auto woken = ::write(wake[1], "x", 1);
        handoff->handled.signal();
        stopThread(-1);
        for (const int fd : {server, wake[0], wake[1]})
            if (fd >= 0)
                ::close(fd);
        if (server >= 0)
            ::unlink(path.toRawUTF8());
    }

private:
    // What the reader thread hands to the message thread; `listening` is
    // read and written there only.
    struct Handoff {
        explicit Handoff(std::function<void(const juce::String&)> callback) : onCommandLine(std::move(callback)) {}
        const std::function<void(const juce::String&)> onCommandLine;
        juce::WaitableEvent handled;
        bool listening = true;
    };

    // A later start connected, and what it has sent so far.
    struct Sender {
        int fd;
        juce::uint32 until;
        juce::MemoryBlock received;
    };

    void run() override {
        std::vector<Sender> senders;
        while (!threadShouldExit()) {
            std::vector<pollfd> ready{{wake[0], POLLIN, 0}, {server, POLLIN, 0}};
            int timeoutMs = -1;
            for (const auto& sender : senders) {
                ready.push_back({sender.fd, POLLIN, 0});
                const int left = millisecondsLeft(sender.until);
                timeoutMs = timeoutMs < 0 ? left : std::min(timeoutMs, left);
            }
            if (::poll(ready.data(), static_cast<nfds_t>(ready.size()), timeoutMs) < 0 && errno != EINTR)
                break;
            if (ready[0].revents != 0)
                break;
            // From the last, so the ones before keep their places in `ready`.
            for (size_t i = senders.size(); i-- > 0;) {
                if ((ready[i + 2].revents != 0 && serve(senders[i])) || isExpired(senders[i].until)) {
                    ::close(senders[i].fd);
                    senders.erase(senders.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
            if (ready[1].revents != 0)
                for (int fd; (fd = ::accept4(server, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;)
                    senders.push_back({fd, juce::Time::getMillisecondCounter() + kSenderLimitMs, {}});
        }
        for (const auto& sender : senders)
            ::close(sender.fd);
    }

    // Reads what the sender has sent; true once it is done with: answered,
    // gone, or sending what is no command line.
    bool serve(Sender& sender) {
        char bytes[4096];
        const auto got = ::recv(sender.fd, bytes, sizeof(bytes), 0);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
            return true;
        if (got > 0)
            sender.received.append(bytes, static_cast<size_t>(got));
        const auto message = takeMessage(sender.received);
        if (!message.has_value())
            return false;
        if (handleOnMessageThread(message->toString()))
            writeAll(sender.fd, frame(kTaken, sizeof(kTaken)), juce::Time::getMillisecondCounter() + kSenderLimitMs);
        return true;
    }

    // False when the listener ends before the command line was handled.
    bool handleOnMessageThread(const juce::String& commandLine) {
        handoff->handled.reset();
        juce::MessageManager::callAsync([handoff = handoff, commandLine] {
            if (handoff->listening && handoff->onCommandLine)
                handoff->onCommandLine(commandLine);
            handoff->handled.signal();
        });
        handoff->handled.wait(-1);
        return !threadShouldExit();
    }

    const juce::String path;
    const std::shared_ptr<Handoff> handoff;
    int server = -1;
    int wake[2] = {-1, -1};
};

juce::File SingleInstance::lockFileFor(const juce::File& dataFolder) {
    return firstRuntimeFileFor(dataFolder, kLockSuffix);
}

juce::File SingleInstance::socketFileFor(const juce::File& dataFolder) {
    return firstRuntimeFileFor(dataFolder, kSocketSuffix);
}

SingleInstance::SingleInstance(const juce::File& folder) : dataFolder(folder) {
    dataFolder.createDirectory();
    const auto folders = runtimeFolders();
    // No folder of the user's own: nothing can keep a second start out, and
    // the application says so.
    if (folders.empty()) {
        first = true;
        unguarded = true;
        return;
    }
    // A running one may hold its lock in a folder other than the one a start
    // would take now (one made while the first names were another user's).
    for (const auto& each : folders)
        if (isHeld(runtimeFileFor(each, dataFolder, kLockSuffix)))
            return;
    lockPath = runtimeFileFor(folders.front(), dataFolder, kLockSuffix).getFullPathName();
    // The running one removes the file as it ends; a file taken just as it
    // went is no longer the one of that name, and the name is tried again.
    for (int attempt = 0; attempt < 8 && !first; ++attempt) {
        lockFd = ::open(lockPath.toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        // flock, not fcntl: the lock belongs to this open file, not to the
        // whole process, so a second start in the same process is kept out too.
        if (lockFd < 0 || ::flock(lockFd, LOCK_EX | LOCK_NB) != 0)
            break;
        struct stat held {
        }, named{};
        first = ::fstat(lockFd, &held) == 0 && ::stat(lockPath.toRawUTF8(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino;
        if (!first) {
            ::close(lockFd);
            lockFd = -1;
        }
    }
}

SingleInstance::~SingleInstance() {
    listener.reset();
    // Removed while still held, so no later start takes a file on its way out.
    if (first && lockFd >= 0)
        ::unlink(lockPath.toRawUTF8());
    if (lockFd >= 0)
        ::close(lockFd);
}

void SingleInstance::listen(std::function<void(const juce::String&)> onCommandLine) {
    if (!first)
        return;
    // Older versions handed over through two pipes in the data folder; what
    // is left of them would block whoever reads it. A plain file of that
    // name is not theirs and stays.
    for (const char* end : {"_in", "_out"}) {
        const auto older = dataFolder.getChildFile(juce::String(kOlderPipeName) + end).getFullPathName();
        struct stat info {};
        if (::lstat(older.toRawUTF8(), &info) == 0 && S_ISFIFO(info.st_mode))
            ::unlink(older.toRawUTF8());
    }
    listener = std::make_unique<Listener>(socketFileFor(dataFolder), std::move(onCommandLine));
}

bool SingleInstance::handOver(const juce::File& dataFolder, const juce::String& commandLine, int timeoutMs) {
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    std::vector<sockaddr_un> addresses;
    for (const auto& folder : runtimeFolders())
        if (sockaddr_un address; toAddress(runtimeFileFor(folder, dataFolder, kSocketSuffix), address))
            addresses.push_back(address);
    // The running one may still be on its way to listening: tried again
    // until the time is up.
    for (;;) {
        for (const auto& address : addresses) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
                const bool taken = exchange(fd, commandLine, until);
                ::close(fd);
                return taken;
            }
            if (fd >= 0)
                ::close(fd);
        }
        if (isExpired(until))
            return false;
        juce::Thread::sleep(kRetryMs);
    }
}

}  // namespace app
