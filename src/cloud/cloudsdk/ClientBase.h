#pragma once

#include "cloud/cloudsdk/ApiResponse.h"
#include "cloud/cloudsdk/ParseQuery.h"

namespace cloudsdk {

// One backend operation: `execute` fills the fresh query, performs it and
// judges the answer; `call` runs it and, after an HTML error page that
// mentions error 500, exactly once more on a new query with fresh headers.
template <class T>
class ClientBase {
public:
    using Response = ApiResponseArray<T>;

    explicit ClientBase(ClientConfiguration* configurationToUse) : configuration(configurationToUse) { renewQuery(); }
    virtual ~ClientBase() = default;

    // A new reply; null only when the operation decided to send nothing.
    virtual typename Response::Ptr execute() = 0;

    typename Response::Ptr call() {
        auto reply = execute();
        if (reply != nullptr && reply->retry) {
            renewQuery();
            reply = execute();
        }
        return reply;
    }

protected:
    typename Response::Ptr performQuery() { return new Response(query->perform()); }

    ClientConfiguration* configuration;
    typename ParseQuery<T>::Ptr query;

private:
    void renewQuery() {
        query = new ParseQuery<T>(configuration);
        makeRequestHeaders(*configuration, *query);
    }

    JUCE_DECLARE_NON_COPYABLE(ClientBase)
};

}  // namespace cloudsdk
