/*
 * Gives a test a temporary profile, fakes for the storage's services, and a start and stop to act
 * out several runs on one folder. The services point at the fixture's own members, so a change
 * made to the resources between two starts is seen by the next one. Queries read the library file
 * directly, not through the storage.
 */
#pragma once

#include "../JucePrinters.h"
#include "appdatabase/ContentDatabaseKey.h"
#include "appdatabase/storage/SonocraftStorage.h"
#include "contentdb/FakeContentLookup.h"
#include "storage/StorageFakes.h"
#include "storage/TemporaryProfile.h"
#include "storage/TestContentDatabase.h"

#include <gtest/gtest.h>

#include <memory>

// An empty profile whose executable carries the test database, and a storage
// started in it on demand.
class StorageTestFixture : public ::testing::Test {
protected:
    StorageTestFixture() { resources.add("databaseV1_sqlite3", storage::TestContentDatabase::bytes(key)); }

    appdatabase::SonocraftStorage::Services services() {
        appdatabase::SonocraftStorage::Services s;
        s.resources = &resources;
        s.contentUpdater = &cache;
        s.userAccount = &account;
        s.databaseKey = key;
        return s;
    }

    appdatabase::SonocraftStorage& start() {
        // The new storage is built before the old one is destroyed, so call stop() before starting
        // again, or two are open on one folder.
        storageObject = std::make_unique<appdatabase::SonocraftStorage>(folder(), services());
        return *storageObject;
    }

    void stop() { storageObject.reset(); }

    juce::File folder() const { return profile.getDataFolder(); }
    juce::File databaseFile() const { return folder().getChildFile("databaseV1.sqlite3"); }
    juce::File olderFile() const { return folder().getChildFile("database.sqlite3"); }

    juce::String query(const char* sql) const { return storage::TestContentDatabase::query(databaseFile(), key, sql); }
    // The preset's data as the library file holds it, in upper-case hex.
    juce::String storedHex(const juce::String& id) const {
        return query(("SELECT hex(data) FROM sonocraft WHERE id='" + id + "'").toRawUTF8());
    }

    storage::TemporaryProfile profile;
    juce::String key = appdatabase::ContentDatabaseKey::deriveDefault();
    storage::FakeResources resources;
    storage::FakeUserAccount account;
    contentdb::FakeContentLookup cache;
    // Keep this declared last: it is then destroyed first, while the resources, account and cache
    // it was given pointers to still exist.
    std::unique_ptr<appdatabase::SonocraftStorage> storageObject;
};
