#include "app/SingleInstance.h"

namespace app {

namespace {

// Marks the messages of this handover, so no other program's bytes are taken for one.
constexpr juce::uint32 kMagic = 0x53434931;

// The lock's and the pipe's absolute paths keep both inside the data folder.
juce::String pathIn(const juce::File& folder, const char* name) {
    return folder.getChildFile(name).getFullPathName();
}

}  // namespace

// One connection at a time: after a later start has handed over and gone,
// the pipe is opened again for the next.
class SingleInstance::PipeListener : public juce::InterprocessConnection {
public:
    PipeListener(juce::String path, std::function<void(const juce::String&)> callback)
        : juce::InterprocessConnection(true, kMagic), pipePath(std::move(path)), onCommandLine(std::move(callback)) {
        open();
    }
    ~PipeListener() override { disconnect(); }

    void connectionMade() override {}
    void connectionLost() override {
        juce::MessageManager::callAsync([safe = juce::WeakReference<PipeListener>(this)] {
            if (safe != nullptr)
                safe->open();
        });
    }
    void messageReceived(const juce::MemoryBlock& message) override {
        if (onCommandLine)
            onCommandLine(message.toString());
    }

private:
    void open() { createPipe(pipePath, -1, false); }

    const juce::String pipePath;
    std::function<void(const juce::String&)> onCommandLine;
    JUCE_DECLARE_WEAK_REFERENCEABLE(PipeListener)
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

bool SingleInstance::handOver(const juce::String& commandLine, int timeoutMs) const {
    class Sender : public juce::InterprocessConnection {
    public:
        Sender() : juce::InterprocessConnection(false, kMagic) {}
        ~Sender() override { disconnect(); }
        void connectionMade() override {}
        void connectionLost() override {}
        void messageReceived(const juce::MemoryBlock&) override {}
    } sender;
    if (!sender.connectToPipe(pipePath, timeoutMs))
        return false;
    return sender.sendMessage(juce::MemoryBlock(commandLine.toRawUTF8(), commandLine.getNumBytesAsUTF8()));
}

}  // namespace app
