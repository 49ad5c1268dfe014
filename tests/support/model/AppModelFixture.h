/*
 * Gives model tests a complete set of collaborators and builds the model from them on request. The
 * fixture owns the fakes and hands out their addresses, while the caller owns the returned model,
 * so the model must be destroyed before the fixture. A test first adjusts the fakes and the state
 * hook, then calls start, then acts on the model and checks the fakes.
 */
#pragma once

#include "contentdb/FakeContentLookup.h"
#include "model/AppModel.h"
#include "model/FakeContentServices.h"
#include "model/RecordingUsageLog.h"
#include "pedal/ManualMessageThread.h"
#include "storage/StorageFakes.h"
#include "storage/TemporaryProfile.h"
#include "storage/TestContentDatabase.h"

#include <gtest/gtest.h>

#include <functional>

// A model over an empty temporary profile with the shipped test database,
// the catalogue's product states and fake content services.
class AppModelFixture : public ::testing::Test {
protected:
    AppModelFixture() {
        resources.add("databaseV1_sqlite3", storage::TestContentDatabase::bytes({}));
        lookup.addArtist("a1", "Artist One");
        lookup.addProduct(storage::TestContentDatabase::kProductA, "Product A");
    }

    std::unique_ptr<model::AppModel> start(model::AppVersion version = {}) {
        auto states = std::make_unique<model::ProductStateList>();
        if (prepareStates)
            prepareStates(*states);
        // Taken before the move below, which leaves the local pointer null. The options then own
        // the list, so this pointer must not be used once that owner has destroyed it.
        productStates = states.get();
        model::AppModel::Options options;
        options.dataFolder = profile.getDataFolder();
        options.messageThread = &clock;
        options.productStates = std::move(states);
        options.contentServices = &services;
        options.resources = &resources;
        options.userAccount = &account;
        options.contentLookup = &lookup;
        options.usageLog = &usageLog;
        options.version = version;
        return std::make_unique<model::AppModel>(std::move(options));
    }

    juce::File databaseFile() const { return profile.getDataFolder().getChildFile("databaseV1.sqlite3"); }

    storage::TemporaryProfile profile;
    support::pedal::ManualMessageThread clock;
    storage::FakeResources resources;
    storage::FakeUserAccount account;
    contentdb::FakeContentLookup lookup;
    support::model::FakeContentServices services;
    support::model::RecordingUsageLog usageLog;
    // Adjusts the catalogue's product states before the model takes them.
    std::function<void(model::ProductStateList&)> prepareStates;
    // Null until start has run, and replaced by each further start.
    model::ProductStateList* productStates = nullptr;
};
