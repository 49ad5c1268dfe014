/*
 * Puts an abstract class with one lookup and two writes between the code that saves SonoCrafts and
 * the storage that keeps them, so the saving code can run against another implementation. The
 * concrete class forwards each call to the storage and hands its result back unchanged, with no
 * checks, caching or locking of its own. A lookup yields a record pointer, while both writes
 * report through a StoreOutcome.
 */
#pragma once

#include "appdatabase/BE_Sonocraft.h"
#include "appdatabase/storage/SonocraftStorage.h"

#include <juce_core/juce_core.h>

namespace model {

// What saving the edited SonoCraft needs of the content storage.
class SonocraftStoreIf {
public:
    virtual ~SonocraftStoreIf() = default;

    // The record with that id; null when none.
    virtual appdatabase::BE_Sonocraft::Ptr getSonocraftById(const juce::String& id) const = 0;
    virtual appdatabase::StoreOutcome updateSonocraft(const juce::String& id, const juce::String& name,
                                                      const juce::MemoryBlock& data,
                                                      const juce::String& description) = 0;
    // An empty id is replaced by the new record's id.
    virtual appdatabase::StoreOutcome createUserSonocraft(const juce::String& name, juce::String& id,
                                                          const juce::MemoryBlock& data, int pedalProductId,
                                                          int effectId, const juce::String& effectName,
                                                          const juce::String& description) = 0;
};

// The application's content storage behind that interface.
class StorageSonocraftStore : public SonocraftStoreIf {
public:
    // Keeps a reference and takes no ownership, so the storage has to outlive this object.
    explicit StorageSonocraftStore(appdatabase::SonocraftStorage& contentStorage) : storage(contentStorage) {}

    appdatabase::BE_Sonocraft::Ptr getSonocraftById(const juce::String& id) const override {
        return storage.getSonocraftById(id);
    }
    appdatabase::StoreOutcome updateSonocraft(const juce::String& id, const juce::String& name,
                                              const juce::MemoryBlock& data, const juce::String& description) override {
        return storage.updateSonocraft(id, name, data, description);
    }
    // The name comes before the id here, the reverse of updateSonocraft. Both are juce::String, so
    // a swapped pair can compile unnoticed. The id travels on by reference, which lets an id
    // filled in by the storage reach the caller's own variable.
    appdatabase::StoreOutcome createUserSonocraft(const juce::String& name, juce::String& id,
                                                  const juce::MemoryBlock& data, int pedalProductId, int effectId,
                                                  const juce::String& effectName,
                                                  const juce::String& description) override {
        return storage.createUserSonocraft(name, id, data, pedalProductId, effectId, effectName, description);
    }

private:
    appdatabase::SonocraftStorage& storage;
};

}  // namespace model
