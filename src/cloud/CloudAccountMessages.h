#pragma once

#include <juce_events/juce_events.h>

namespace cloud {

// The answer of the cloud account to one request: a message with a type id
// (70 to 75, and 89 for a read of the profile) and one text payload, the JSON
// result: "succes" ("true" or "false", as texts), usually "message", and, set
// to "true" where they hold, "pending" (another answer to the same request
// follows), "followUp" (an earlier answer to it came before), "sessionEnded"
// (the server ended the session, which is gone here too) and "afterLogOut" (a
// log-out ended the session while the request ran). Its describing text is
// the class name alone, so the payload (which may name the user) never
// reaches a log through it.
class CloudAccountMessage : public juce::Message {
public:
    using Ptr = juce::ReferenceCountedObjectPtr<CloudAccountMessage>;

    int getType() const { return type; }
    const juce::String& getPayload() const { return payload; }
    juce::String toString() const { return className; }

protected:
    CloudAccountMessage(int type, const char* className, juce::String payload);

private:
    const int type;
    const char* const className;
    const juce::String payload;
};

#define SONOCRAFT_CLOUD_ACCOUNT_MESSAGE(Name, typeId)                                            \
    class Name : public CloudAccountMessage {                                                    \
    public:                                                                                      \
        static constexpr int kType = typeId;                                                     \
        explicit Name(juce::String json) : CloudAccountMessage(kType, #Name, std::move(json)) {} \
    };

SONOCRAFT_CLOUD_ACCOUNT_MESSAGE(SignUpResponseReceivedMessage, 70)
SONOCRAFT_CLOUD_ACCOUNT_MESSAGE(LogInResponseReceivedMessage, 71)
SONOCRAFT_CLOUD_ACCOUNT_MESSAGE(UpdateArtistNameResponseReceivedMessage, 72)
SONOCRAFT_CLOUD_ACCOUNT_MESSAGE(UpdateEmailResponseReceivedMessage, 73)
SONOCRAFT_CLOUD_ACCOUNT_MESSAGE(UpdatePasswordResponseReceivedMessage, 74)
SONOCRAFT_CLOUD_ACCOUNT_MESSAGE(LogOutResponseReceivedMessage, 75)
SONOCRAFT_CLOUD_ACCOUNT_MESSAGE(ReadProfileResponseReceivedMessage, 89)

#undef SONOCRAFT_CLOUD_ACCOUNT_MESSAGE

}  // namespace cloud
