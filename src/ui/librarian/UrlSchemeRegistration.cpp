/*
 * Registers the application as the current user's handler for one link scheme, either as registry
 * values or as freedesktop files. The registry form takes its access through an interface and
 * undoes a partial first registration. On the freedesktop path, registerForCurrentUser finds the
 * executable and the user's folders and hands both to registerDesktopEntry, which writes the
 * desktop entry first and then names it as default handler in mimeapps.list. Both files go through
 * replaceIfChanged, so an unchanged text touches nothing on disk.
 */
#include "ui/librarian/UrlSchemeRegistration.h"

namespace librarian::urlscheme {

// The command value decides what happens: when it exists, at most that one value is rewritten, and
// the display name and icon stay as they are.
void registerInRegistry(RegistryIf& registry, const juce::String& executablePath) {
    const juce::String key = "HKEY_CURRENT_USER\\Software\\Classes\\" + juce::String(kScheme);
    const juce::String defaultValue = key + "\\";
    const juce::String commandPath = defaultValue + "shell\\open\\command\\";
    const juce::String command = "\"" + executablePath + "\" \"%l\"";
    if (registry.valueExists(commandPath)) {
        // A command that contains the path anywhere counts as current, so other quoting or other
        // arguments do not cause a rewrite.
        if (executablePath.isNotEmpty() && !registry.getValue(commandPath).contains(executablePath))
            registry.setValue(commandPath, command);
        return;
    }
    // The first failed write skips the rest.
    const bool written = registry.setValue(defaultValue, "URL:Sonocraft Protocol") &&
                         registry.setValue(defaultValue + "URL Protocol", {}) &&
                         registry.setValue(commandPath, command) &&
                         registry.setValue(defaultValue + "DefaultIcon\\", "\"" + executablePath + "\",0");
    // The command is written before the icon, so after a failed icon write the early return above
    // would be taken next time and the icon never added. Dropping the whole key makes the next
    // call start afresh.
    if (!written)
        registry.deleteKey(key);
}

// Two rounds of escaping apply. For /opt/a$b the loop gives /opt/a\$b and the final replace gives
// "/opt/a\\$b" %u; a single backslash in the path ends up as four.
juce::String makeExecValue(const juce::String& executablePath) {
    // Inside the quotes, '"', '`', '$' and '\' take a backslash; '%' is
    // doubled as a field code would otherwise be read.
    juce::String quoted;
    for (const auto c : executablePath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted << '\\';
        if (c == '%')
            quoted << '%';
        quoted << juce::String::charToString(c);
    }
    // The value is itself a string value, whose backslashes are escaped again.
    return ("\"" + quoted + "\" %u").replace("\\", "\\\\");
}

namespace {

// Writes through a temporary file renamed over the target; nothing when the
// text is already there.
bool replaceIfChanged(const juce::File& file, const juce::String& text, bool& wrote) {
    // True means the text is in place, whether or not it had to be written. The flag is only ever
    // raised here, so one variable can collect the outcome of several calls.
    if (file.existsAsFile() && file.loadFileAsString() == text)
        return true;
    if (!file.getParentDirectory().createDirectory())
        return false;
    // The temporary file sits beside the target, which lets the last step be a rename, and its
    // destructor removes it on the early returns.
    juce::TemporaryFile temporary(file);
    if (!temporary.getFile().replaceWithText(text, false, false, "\n"))
        return false;
    if (!temporary.overwriteTargetFileWithTemporary())
        return false;
    wrote = true;
    return true;
}

// mimeapps.list with this scheme's default set in [Default Applications];
// every other line kept as it was.
juce::String withDefaultHandler(const juce::String& existing) {
    const juce::String entry = "x-scheme-handler/" + juce::String(kScheme) + "=" + kDesktopFileName;
    juce::StringArray lines = juce::StringArray::fromLines(existing);
    // Trailing empty lines go first, so that appended lines follow the text directly and the
    // result ends in exactly one newline. Running the function on its own output gives the same
    // text again.
    while (!lines.isEmpty() && lines[lines.size() - 1].isEmpty())
        lines.remove(lines.size() - 1);
    int section = -1;
    // If the header occurs more than once, the last one is used.
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].trim() == "[Default Applications]")
            section = i;
    if (section < 0) {
        lines.add("[Default Applications]");
        lines.add(entry);
        return lines.joinIntoString("\n") + "\n";
    }
    // The section runs to the next line starting with a bracket or to the end of the file. With
    // the header at 0, one entry at 1 and another header at 2, the scan stops at 2 and the new
    // line goes in there, still inside the section.
    int end = section + 1;
    while (end < lines.size() && !lines[end].trim().startsWith("[")) {
        if (lines[end].trim().startsWith("x-scheme-handler/" + juce::String(kScheme) + "=")) {
            // The whole line is replaced, including any other handlers it listed.
            lines.set(end, entry);
            return lines.joinIntoString("\n") + "\n";
        }
        ++end;
    }
    lines.insert(end, entry);
    return lines.joinIntoString("\n") + "\n";
}

}  // namespace

bool registerDesktopEntry(const XdgFolders& folders, const juce::String& executablePath) {
    const juce::String entry =
        juce::StringArray{
            "[Desktop Entry]",
            "Type=Application",
            "Name=SonoCraft",
            "Exec=" + makeExecValue(executablePath),
            "NoDisplay=true",
            "Terminal=false",
            "MimeType=x-scheme-handler/" + juce::String(kScheme) + ";",
        }
            .joinIntoString("\n") +
        "\n";
    bool wrote = false;
    // Without the desktop entry the default handler would name a file that is not there, so a
    // failure here leaves mimeapps.list alone.
    if (!replaceIfChanged(folders.dataHome.getChildFile("applications").getChildFile(kDesktopFileName), entry, wrote))
        return wrote;
    const auto mimeApps = folders.configHome.getChildFile("mimeapps.list");
    const juce::String existing = mimeApps.existsAsFile() ? mimeApps.loadFileAsString() : juce::String();
    // The result is ignored: the return value reports whether either file was written, not whether
    // both are in place.
    replaceIfChanged(mimeApps, withDefaultHandler(existing), wrote);
    return wrote;
}

XdgFolders getUserXdgFolders() {
    const auto home = juce::File::getSpecialLocation(juce::File::userHomeDirectory);
    const auto fromEnvironment = [&](const char* name, const char* fallback) {
        const juce::String value = juce::SystemStats::getEnvironmentVariable(name, {});
        // An unset variable reads as empty, which is not absolute, so it takes the fallback under
        // the home folder just as a relative value does.
        return juce::File::isAbsolutePath(value) ? juce::File(value) : home.getChildFile(fallback);
    };
    return {fromEnvironment("XDG_DATA_HOME", ".local/share"), fromEnvironment("XDG_CONFIG_HOME", ".config")};
}

void registerForCurrentUser() {
    const juce::String executable = juce::File::getSpecialLocation(juce::File::currentExecutableFile).getFullPathName();
    registerDesktopEntry(getUserXdgFolders(), executable);
}

}  // namespace librarian::urlscheme
