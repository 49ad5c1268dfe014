#include "app/SingleInstance.h"

#include "appdatabase/FileReplace.h"
#include "appdatabase/storage/LibraryWritability.h"
#include "framework/files/FileIdentity.h"

#include <algorithm>
#include <cerrno>
#include <climits>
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

using framework::files::FileIdentity;
using framework::files::realPathOf;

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

// The parts of a folder's path that another user could change are refused:
// each folder above it must be root's or the user's, and one that others may
// write must keep them off what is not theirs (the sticky bit, as /tmp).
bool isOutOfOthersReach(juce::File folder) {
    for (;; folder = folder.getParentDirectory()) {
        struct stat info {};
        if (::lstat(folder.getFullPathName().toRawUTF8(), &info) != 0 || !S_ISDIR(info.st_mode))
            return false;
        if (info.st_uid != ::getuid() && info.st_uid != 0)
            return false;
        if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0)
            return false;
        if (folder.isRoot())
            return true;
    }
}

// A folder the socket may be in: the user's own, not a link, that no one
// else can enter, in a place out of others' reach. Its real path; empty when
// it is not fit.
juce::File fitSocketFolder(const juce::File& folder) {
    const juce::File above = realPathOf(folder.getParentDirectory());
    if (above == juce::File())
        return {};
    const juce::File resolved = above.getChildFile(folder.getFileName());
    struct stat info {};
    if (::lstat(resolved.getFullPathName().toRawUTF8(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid() || (info.st_mode & 077) != 0 || !isOutOfOthersReach(above))
        return {};
    return resolved;
}

// The names a folder of the user's own may have in the temporary folder:
// another user may have made the first ones (a link, a folder open to all),
// so the same few names are tried, in the same order, by every start.
constexpr int kTemporaryFolderNames = 8;

juce::File temporaryFolder() {
    const char* given = std::getenv("TMPDIR");
    return juce::File(given != nullptr && juce::File::isAbsolutePath(given) ? juce::String::fromUTF8(given)
                                                                            : juce::String("/tmp"));
}

juce::File temporaryFolderNamed(int index) {
    const juce::String name = "sonocraft-" + juce::String(static_cast<juce::int64>(::getuid()));
    return temporaryFolder().getChildFile(index == 0 ? name : name + "." + juce::String(index));
}

// The fit folders for the socket there are now, in the order a start takes
// them: the runtime folder, then the user's own in the temporary folder.
std::vector<juce::File> socketFolders() {
    std::vector<juce::File> folders;
    const juce::String given = juce::SystemStats::getEnvironmentVariable("XDG_RUNTIME_DIR", {});
    if (juce::File::isAbsolutePath(given))
        if (const auto fit = fitSocketFolder(juce::File(given)); fit != juce::File())
            folders.push_back(fit);
    for (int index = 0; index < kTemporaryFolderNames; ++index)
        if (const auto fit = fitSocketFolder(temporaryFolderNamed(index)); fit != juce::File())
            folders.push_back(fit);
    return folders;
}

// Whether a folder of the user's own made in the temporary folder would be
// out of others' reach.
bool isTemporaryFolderFit() {
    const juce::File resolved = realPathOf(temporaryFolder());
    return resolved != juce::File() && isOutOfOthersReach(resolved);
}

// Where a first start listens: the fit folders there are, else the first
// free name in the temporary folder, made now.
std::vector<juce::File> socketFoldersToListenIn() {
    auto folders = socketFolders();
    if (!folders.empty() || !isTemporaryFolderFit())
        return folders;
    for (int index = 0; index < kTemporaryFolderNames; ++index) {
        if (::mkdir(temporaryFolderNamed(index).getFullPathName().toRawUTF8(), 0700) != 0)
            continue;
        if (const auto fit = fitSocketFolder(temporaryFolderNamed(index)); fit != juce::File())
            folders.push_back(fit);
        break;
    }
    return folders;
}

// The socket's name for a data folder: from what the folder is, not the path
// it was reached by, so a start through a link meets the one through its
// real path.
juce::String socketNameFor(const FileIdentity& dataFolder) {
    return "sonocraft-" + juce::String::toHexString(static_cast<juce::int64>(dataFolder.device)) + "-" +
           juce::String::toHexString(static_cast<juce::int64>(dataFolder.inode)) + ".socket";
}

std::optional<juce::String> socketNameFor(const juce::File& dataFolder) {
    const auto identity = FileIdentity::of(dataFolder);
    if (!identity || !dataFolder.isDirectory())
        return std::nullopt;
    return socketNameFor(*identity);
}

// A socket a later start hands its command line to: of this data folder's
// name, the user's own, in a folder fit for it. Its real path; empty when it
// is not to be trusted.
juce::File trustedSocket(const juce::File& socketFile, const juce::String& name) {
    if (socketFile.getFileName() != name)
        return {};
    const auto folder = fitSocketFolder(socketFile.getParentDirectory());
    if (folder == juce::File())
        return {};
    const auto resolved = folder.getChildFile(name);
    struct stat info {};
    if (::lstat(resolved.getFullPathName().toRawUTF8(), &info) != 0 || !S_ISSOCK(info.st_mode) ||
        info.st_uid != ::getuid())
        return {};
    return resolved;
}

// The note of where the running one listens, in the data folder.
juce::File socketNoteIn(const juce::File& dataFolder) {
    return dataFolder.getChildFile(SingleInstance::kSocketNoteName);
}

// A later start with another runtime or temporary folder reads here where the
// running one listens. A folder that cannot be written keeps no note; a
// later start there looks in its own folders only. A note the disk did not
// take whole (a full disk) is removed, as it names no socket and would
// outlast the run; the system's reason is answered. Empty when noted, or
// when the folder refuses writes.
// Why the note could not be written: a disk short of room says which room
// and how much it has (bytes to spare where no file entry is left), other
// refusals in the system's words.
juce::String noteRefusal(const juce::File& dataFolder, int error) {
    return error == ENOSPC ? "the disk that holds it has " + appdatabase::describeFreeRoom(dataFolder)
                           : juce::String(std::strerror(error));
}

juce::String noteSocket(const juce::File& dataFolder, const juce::File& socketFile) {
    const auto note = socketNoteIn(dataFolder).getFullPathName();
    const int fd = ::open(note.toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EROFS || errno == EACCES || errno == EPERM ? juce::String() : noteRefusal(dataFolder, errno);
    const juce::String text = socketFile.getFullPathName() + "\n";
    int error = appdatabase::writeToEnd(fd, {text.toRawUTF8(), text.getNumBytesAsUTF8()}).failed() ? errno : 0;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        return {};
    ::unlink(note.toRawUTF8());
    return noteRefusal(dataFolder, error);
}

// The socket the note names; empty when there is no note, or it names no path.
juce::File notedSocket(const juce::File& dataFolder) {
    // Not waiting on whatever may stand there (a pipe).
    const int fd = ::open(socketNoteIn(dataFolder).getFullPathName().toRawUTF8(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    char bytes[PATH_MAX];
    const auto got = ::read(fd, bytes, sizeof(bytes));
    ::close(fd);
    const auto path = got > 0 ? juce::String::fromUTF8(bytes, static_cast<int>(got)).trim() : juce::String();
    return juce::File::isAbsolutePath(path) ? juce::File(path) : juce::File();
}

// Only the note of this run's socket goes.
void forgetSocket(const juce::File& dataFolder, const juce::File& socketFile) {
    if (notedSocket(dataFolder) == socketFile)
        ::unlink(socketNoteIn(dataFolder).getFullPathName().toRawUTF8());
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
        : juce::Thread(kThreadName), file(socketFile), handoff(std::make_shared<Handoff>(std::move(callback))) {
        sockaddr_un address;
        if (!toAddress(socketFile, address))
            return;
        // The lock is ours: what carries this library's socket name was left by a run that ended.
        ::unlink(address.sun_path);
        server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        bound = server >= 0 && ::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        if (bound && ::listen(server, SOMAXCONN) == 0 && ::pipe2(wake, O_CLOEXEC) == 0)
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
        if (bound)
            ::unlink(file.getFullPathName().toRawUTF8());
    }

    bool isListening() const { return isThreadRunning(); }
    const juce::File& getFile() const { return file; }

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

    const juce::File file;
    const std::shared_ptr<Handoff> handoff;
    int server = -1;
    bool bound = false;
    int wake[2] = {-1, -1};
};

juce::File SingleInstance::socketFileFor(const juce::File& dataFolder) {
    const auto name = socketNameFor(dataFolder);
    const auto folders = socketFoldersToListenIn();
    return name.has_value() && !folders.empty() ? folders.front().getChildFile(*name) : juce::File();
}

SingleInstance::SingleInstance(const juce::File& folder) : dataFolder(folder) {
    dataFolder.createDirectory();
    // flock, not fcntl: the lock belongs to this open folder, not to the
    // whole process, so a second start in the same process is kept out too;
    // and a folder opened for reading takes it, read-only or not.
    lockFd = ::open(dataFolder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int locked = -1;
    while (lockFd >= 0 && (locked = ::flock(lockFd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    first = locked == 0;
    if (first || errno == EWOULDBLOCK)
        return;
    // The folder cannot be opened or locked: nothing keeps a second start
    // out, and the application says so.
    unguardedReason = juce::String::fromUTF8(std::strerror(errno));
    first = true;
    unguarded = true;
    if (lockFd >= 0)
        ::close(lockFd);
    lockFd = -1;
}

SingleInstance::~SingleInstance() {
    if (listener != nullptr) {
        forgetSocket(dataFolder, listener->getFile());
        listener.reset();
    }
    if (lockFd >= 0)
        ::close(lockFd);
}

void SingleInstance::listen(std::function<void(const juce::String&)> onCommandLine) {
    if (!first || unguarded)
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
    const auto locked = FileIdentity::ofOpen(lockFd);
    if (!locked)
        return;
    for (const auto& folder : socketFoldersToListenIn()) {
        listener = std::make_unique<Listener>(folder.getChildFile(socketNameFor(*locked)), onCommandLine);
        if (listener->isListening()) {
            if (const auto why = noteSocket(dataFolder, listener->getFile()); why.isNotEmpty())
                noteFailure = "SonoCraft could not note in its data folder " + dataFolder.getFullPathName().quoted() +
                              " where it can be reached (" + why +
                              "): a second start with another XDG_RUNTIME_DIR or TMPDIR cannot bring this window "
                              "to the front, and says so. The next start notes it again.";
            return;
        }
    }
    listener.reset();
}

SingleInstance::Handover SingleInstance::handOver(const juce::File& dataFolder, const juce::String& commandLine,
                                                  int timeoutMs) {
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    const auto name = socketNameFor(dataFolder);
    // The running one may still be on its way to listening, or to noting
    // where: tried again until the time is up.
    while (name.has_value()) {
        std::vector<juce::File> places{notedSocket(dataFolder)};
        for (const auto& folder : socketFolders())
            places.push_back(folder.getChildFile(*name));
        for (const auto& place : places) {
            sockaddr_un address;
            if (!toAddress(trustedSocket(place, *name), address))
                continue;
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            const bool connected =
                fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
            const bool taken = connected && exchange(fd, commandLine, until);
            if (fd >= 0)
                ::close(fd);
            if (connected)
                return taken ? Handover::taken : Handover::notAnswered;
        }
        if (isExpired(until))
            break;
        juce::Thread::sleep(kRetryMs);
    }
    return Handover::notReached;
}

}  // namespace app
