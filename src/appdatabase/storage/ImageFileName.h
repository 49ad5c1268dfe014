#pragma once

#include <juce_core/juce_core.h>

namespace appdatabase {

// The local file name of a downloaded content image, made from its URL: the
// last path segment, with a query tail after "&" folded into the name
// ("pics/a.png&w=400" gives "a_w400.png"; a tail after a name without "." is
// dropped). URLs come from the content service, so the result is made safe to
// use as one file name inside the image folder: never empty, never "." or "..",
// no separators or characters that file systems refuse. A name that had to be
// changed for that carries a digest of the whole URL, so two URLs do not end
// up on one file through the cleaning.
juce::String getImageFileName(const juce::String& url);

}  // namespace appdatabase
