#pragma once

#include <juce_core/juce_core.h>

// Registers the application for the current user as the handler of
// "sonocraft" links, so that a link starts it with the link as argument.
// Both forms write nothing when the registration already names this
// executable.
namespace librarian::urlscheme {

inline constexpr const char* kScheme = "sonocraft";

// The few registry operations the Windows form needs; paths are JUCE
// registry paths (a trailing backslash names a key's default value).
class RegistryIf {
public:
    virtual ~RegistryIf() = default;
    virtual bool valueExists(const juce::String& path) = 0;
    virtual juce::String getValue(const juce::String& path) = 0;
    virtual bool setValue(const juce::String& path, const juce::String& value) = 0;
    virtual void deleteKey(const juce::String& path) = 0;
};

// The per-user class key, a partial registration removed again.
void registerInRegistry(RegistryIf& registry, const juce::String& executablePath);

// The freedesktop form: a desktop entry under dataHome/applications and the
// default handler in configHome/mimeapps.list, each written atomically and
// only when it changes. True when something was written.
struct XdgFolders {
    juce::File dataHome;    // $XDG_DATA_HOME or ~/.local/share
    juce::File configHome;  // $XDG_CONFIG_HOME or ~/.config
};
inline constexpr const char* kDesktopFileName = "sonocraft-url-handler.desktop";
bool registerDesktopEntry(const XdgFolders& folders, const juce::String& executablePath);

// The Exec value of the entry: the path quoted and escaped as desktop
// entries require, then the link.
juce::String makeExecValue(const juce::String& executablePath);

// The folders of the current user from the environment.
XdgFolders getUserXdgFolders();
// The form of this platform for the running executable; failures are silent.
void registerForCurrentUser();

}  // namespace librarian::urlscheme
