#include "app/SingleInstance.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

// Marks the messages of this handover, so no other program's bytes are taken for one.
constexpr juce::uint32 kMagic = 0x53434931;
constexpr size_t kHeaderSize = 2 * sizeof(juce::uint32);
// A command line longer than this is no start's.
constexpr juce::uint32 kLargestMessage = 64 * 1024;
// The running one's answer once it has handled a handed-over command line.
constexpr char kTaken[] = {'t', 'a', 'k', 'e', 'n'};
// How often a later start looks again for a pipe that is not there yet.
constexpr int kRetryMs = 10;

// The lock's and the pipe's absolute paths keep both inside the data folder.
juce::String pathIn(const juce::File& folder, const char* name) {
    return folder.getChildFile(name).getFullPathName();
}

// The pipe is two FIFOs: starts write their command lines into the first,
// the running one answers through the second.
juce::String inboundPath(const juce::String& pipePath) {
    return pipePath + "_in";
}
juce::String answersPath(const juce::String& pipePath) {
    return pipePath + "_out";
}

// A message as it goes through the pipe: the mark, the size, the bytes.
juce::MemoryBlock frame(const void* data, size_t size) {
    const juce::uint32 header[] = {juce::ByteOrder::swapIfBigEndian(kMagic),
                                   juce::ByteOrder::swapIfBigEndian(static_cast<juce::uint32>(size))};
    juce::MemoryBlock block(header, sizeof(header));
    block.append(data, size);
    return block;
}

// Takes the first whole message off the front of `bytes`; bytes that cannot
// start one are dropped, so a stray writer's bytes do not block the pipe.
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

// Opens a FIFO, trying again until the time is up while it is not there yet
// or (for writing) nobody reads it yet; -1 when it never opened.
int openWhenReady(const juce::String& path, int flags, juce::uint32 until) {
    for (;;) {
        const int fd = ::open(path.toRawUTF8(), flags | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 || isExpired(until))
            return fd;
        juce::Thread::sleep(kRetryMs);
    }
}

// Writes the whole block before the time is up; false when it could not.
bool writeAll(int fd, const juce::MemoryBlock& block, juce::uint32 until) {
    size_t written = 0;
    while (written < block.getSize()) {
        const auto done = ::write(fd, static_cast<const char*>(block.getData()) + written, block.getSize() - written);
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

}  // namespace

// The running one's side. Its thread sleeps in poll() until a start writes
// or the listener ends, so an idle application is not woken by it. Each
// command line is answered once the message thread has handled it.
class SingleInstance::PipeListener : private juce::Thread {
public:
    PipeListener(juce::String path, std::function<void(const juce::String&)> callback)
        : juce::Thread("SonoCraft handover"),
          inbound(inboundPath(path)),
          answers(answersPath(path)),
          handoff(std::make_shared<Handoff>(std::move(callback))) {
        for (const auto& fifo : {inbound, answers})
            if (::mkfifo(fifo.toRawUTF8(), 0600) != 0 && errno != EEXIST)
                return;
        // Read and write: a start closing its end then never reads as the end of the pipe.
        readEnd = ::open(inbound.toRawUTF8(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (readEnd >= 0 && ::pipe2(wake, O_CLOEXEC) == 0)
            startThread();
    }

    ~PipeListener() override {
        handoff->listening = false;
        signalThreadShouldExit();
        if (wake[1] >= 0) [[maybe_unused]]
            const auto woken = ::write(wake[1], "x", 1);
        handoff->handled.signal();
        stopThread(-1);
        for (const int fd : {readEnd, wake[0], wake[1]})
            if (fd >= 0)
                ::close(fd);
        ::unlink(inbound.toRawUTF8());
        ::unlink(answers.toRawUTF8());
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

    void run() override {
        juce::MemoryBlock pending;
        while (!threadShouldExit()) {
            pollfd ready[] = {{readEnd, POLLIN, 0}, {wake[0], POLLIN, 0}};
            if (::poll(ready, 2, -1) < 0 && errno != EINTR)
                return;
            if (ready[1].revents != 0)
                return;
            char bytes[4096];
            const auto got = ::read(readEnd, bytes, sizeof(bytes));
            if (got <= 0)
                continue;
            pending.append(bytes, static_cast<size_t>(got));
            while (const auto message = takeMessage(pending)) {
                if (!handleOnMessageThread(message->toString()))
                    return;
                answer();
            }
        }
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

    // A start that has gone no longer reads the answers: nothing to tell.
    void answer() const {
        const int writeEnd = ::open(answers.toRawUTF8(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writeEnd < 0)
            return;
        writeAll(writeEnd, frame(kTaken, sizeof(kTaken)), juce::Time::getMillisecondCounter() + 1000);
        ::close(writeEnd);
    }

    const juce::String inbound, answers;
    const std::shared_ptr<Handoff> handoff;
    int readEnd = -1;
    int wake[2] = {-1, -1};
};

SingleInstance::SingleInstance(const juce::File& dataFolder)
    : pipePath(pathIn(dataFolder, kPipeName)), lock(pathIn(dataFolder, kLockFileName)) {
    dataFolder.createDirectory();
    first = lock.enter(0);
}

SingleInstance::~SingleInstance() {
    listener.reset();
    if (first)
        lock.exit();
}

void SingleInstance::listen(std::function<void(const juce::String&)> onCommandLine) {
    if (first)
        listener = std::make_unique<PipeListener>(pipePath, std::move(onCommandLine));
}

bool SingleInstance::handOver(const juce::File& dataFolder, const juce::String& commandLine, int timeoutMs) {
    const auto path = pathIn(dataFolder, kPipeName);
    const auto until = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    // The answers are read from before the command line goes, so the running
    // one has somewhere to put the answer; read and write, so that a poll
    // waits for it rather than seeing the end of the pipe.
    const int answers = openWhenReady(answersPath(path), O_RDWR, until);
    if (answers < 0)
        return false;
    bool taken = false;
    if (const int inbound = openWhenReady(inboundPath(path), O_WRONLY, until); inbound >= 0) {
        // With its terminating zero, so that a start without arguments sends bytes too.
        const bool sent = writeAll(inbound, frame(commandLine.toRawUTF8(), commandLine.getNumBytesAsUTF8() + 1), until);
        ::close(inbound);
        // One answer at a time: starts that hand over at once share the
        // answers, and each takes one.
        juce::MemoryBlock received;
        while (sent && !taken && !isExpired(until)) {
            pollfd ready{answers, POLLIN, 0};
            if (::poll(&ready, 1, millisecondsLeft(until)) <= 0)
                continue;
            char bytes[kHeaderSize + sizeof(kTaken)];
            const auto wanted = received.getSize() < sizeof(bytes) ? sizeof(bytes) - received.getSize() : 1;
            const auto got = ::read(answers, bytes, wanted);
            if (got > 0)
                received.append(bytes, static_cast<size_t>(got));
            if (const auto message = takeMessage(received))
                taken = message->matches(kTaken, sizeof(kTaken));
        }
    }
    ::close(answers);
    return taken;
}

}  // namespace app
