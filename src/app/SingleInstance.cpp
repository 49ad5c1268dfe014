#include "app/SingleInstance.h"

#include <atomic>

namespace app {

namespace {

// Marks the messages of this handover, so no other program's bytes are taken for one.
constexpr juce::uint32 kMagic = 0x53434931;
// The running one's answer once it has handled a handed-over command line.
constexpr char kTaken[] = {'t', 'a', 'k', 'e', 'n'};

// The lock's and the pipe's absolute paths keep both inside the data folder.
juce::String pathIn(const juce::File& folder, const char* name) {
    return folder.getChildFile(name).getFullPathName();
}

}  // namespace

// Each command line is answered once it has been handled, and the pipe is
// then made afresh: a start closing its end leaves a byte in the old one that
// the next start would read before the answer.
class SingleInstance::PipeListener : public juce::InterprocessConnection {
public:
    PipeListener(juce::String path, std::function<void(const juce::String&)> callback)
        : juce::InterprocessConnection(true, kMagic), pipePath(std::move(path)), onCommandLine(std::move(callback)) {
        open();
    }
    ~PipeListener() override { disconnect(); }

    // The pipe is open and read from here on; a start's bytes are what count.
    void connectionMade() override {}
    // Only a broken pipe ends it; a fresh one keeps later starts answered.
    void connectionLost() override { reopenLater(); }
    void messageReceived(const juce::MemoryBlock& message) override {
        if (onCommandLine)
            onCommandLine(message.toString());
        sendMessage(juce::MemoryBlock(kTaken, sizeof(kTaken)));
        reopenLater();
    }

private:
    void open() { createPipe(pipePath, -1, false); }
    void reopenLater() {
        juce::MessageManager::callAsync([safe = juce::WeakReference<PipeListener>(this)] {
            if (safe != nullptr) {
                // Quietly: a lost-connection callback would reopen it once more,
                // possibly under the next start that just connected.
                safe->disconnect(-1, Notify::no);
                safe->open();
            }
        });
    }

    const juce::String pipePath;
    std::function<void(const juce::String&)> onCommandLine;
    JUCE_DECLARE_WEAK_REFERENCEABLE(PipeListener)
};

// A later start's side: the command line goes as soon as the pipe connects,
// and the handover counts only once the running one has answered.
class SingleInstance::Sender : public juce::InterprocessConnection {
public:
    explicit Sender(juce::String line) : juce::InterprocessConnection(false, kMagic), commandLine(std::move(line)) {}
    ~Sender() override { disconnect(); }

    void connectionMade() override {
        // With its terminating zero: the pipe drops empty messages, and a start
        // without arguments hands over too.
        if (!sendMessage(juce::MemoryBlock(commandLine.toRawUTF8(), commandLine.getNumBytesAsUTF8() + 1)))
            ended.signal();
    }
    void connectionLost() override { ended.signal(); }
    void messageReceived(const juce::MemoryBlock& message) override {
        taken = message.matches(kTaken, sizeof(kTaken));
        ended.signal();
    }

    bool waitForAnswer(int timeoutMs) { return ended.wait(timeoutMs) && taken; }

private:
    const juce::String commandLine;
    juce::WaitableEvent ended;
    std::atomic<bool> taken{false};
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
    Sender sender(commandLine);
    return sender.connectToPipe(pathIn(dataFolder, kPipeName), timeoutMs) && sender.waitForAnswer(timeoutMs);
}

}  // namespace app
