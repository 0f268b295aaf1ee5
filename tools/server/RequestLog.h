#pragma once
// Every call the stand-in received, in the order of arrival, so that a journey can check what the client sent.
// Safe to use from several threads.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "FormFields.h"

namespace standin {

struct RecordedRequest {
    int64_t seq = 0;     // from 1, in order of arrival
    std::string method;  // "POST" or "GET"
    std::string path;    // without the leading "/"
    FormFields fields;
    // The result code the call was answered with (1 for a success, a body without one too); 0 while unanswered,
    // or when no game reply went out (a drop, a spoilt reply, a download).
    int64_t code = 0;
    // What answered it: a rule's origin ("FILE:LINE"), "empty success" when none did; empty until it is answered.
    std::string answer;
};

class RequestLog {
  public:
    // Returns the request's sequence number.
    int64_t add(std::string method, std::string path, FormFields fields);
    // Notes the result code request `seq` was answered with.
    void answered(int64_t seq, int64_t code);
    // Notes what answered the request `seq`.
    void answeredBy(int64_t seq, std::string answer);
    // The requests after sequence number `seq`.
    std::vector<RecordedRequest> since(int64_t seq) const;
    int64_t last() const;
    void clear();

  private:
    // The request `seq`, under the lock; null when it is not kept.
    RecordedRequest* find(int64_t seq);

    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
    int64_t next_ = 1;
};

}  // namespace standin
