#pragma once

#include "cloud/cloudsdk/ApiResponse.h"
#include "cloud/cloudsdk/ParseQuery.h"

namespace cloudsdk {

// One backend operation: `execute` fills the fresh query, performs it and
// judges the answer; `call` runs it and, after an HTML error page that
// mentions error 500, exactly once more on a new query with fresh headers,
// while the call's one deadline has time left.
template <class T>
class ClientBase {
public:
    using Response = ApiResponseArray<T>;

    // `maxAnswerBytes`: the longest answer the operation can use; a longer one is refused.
    explicit ClientBase(ClientConfiguration* configurationToUse,
                        size_t maxAnswerBytes = RestRequest::kDefaultMaxResponseBytes)
        : configuration(configurationToUse), answerLimit(maxAnswerBytes) {
        renewQuery();
    }
    virtual ~ClientBase() = default;

    // A new reply; null only when the operation decided to send nothing.
    virtual typename Response::Ptr execute() = 0;

    typename Response::Ptr call() {
        // The try again gets what the first left of the deadline, so the
        // call, as each request, ends by it whatever the server's pace.
        const auto deadline = RestRequest::deadlineFromNow(*configuration);
        query->endBy(deadline);
        auto reply = execute();
        if (reply != nullptr && reply->retry && RestRequest::Clock::now() < deadline) {
            renewQuery();
            query->endBy(deadline);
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
        query->setMaxResponseBytes(answerLimit);
        makeRequestHeaders(*configuration, *query);
    }

    size_t answerLimit;

    JUCE_DECLARE_NON_COPYABLE(ClientBase)
};

}  // namespace cloudsdk
