#pragma once

#include "storage/FolderFault.h"

#include <gtest/gtest.h>

// Skips the test (from its body or SetUp) where this process cannot mount
// the faults a FolderFault makes, saying why: they need root, or the right to
// mount, which an ordinary user's run does not have.
#define SKIP_WITHOUT_FOLDER_FAULTS()                                                                    \
    if (const juce::String whyNot = storage::FolderFault::whyFaultsCannotBeMade(); whyNot.isNotEmpty()) \
    GTEST_SKIP() << "a full disk or a read-only folder cannot be made here: " << whyNot.toStdString()
