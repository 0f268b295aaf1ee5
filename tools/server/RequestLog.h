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
};

class RequestLog {
  public:
    void add(std::string method, std::string path, FormFields fields);
    // The requests after sequence number `seq`.
    std::vector<RecordedRequest> since(int64_t seq) const;
    int64_t last() const;
    void clear();

  private:
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
    int64_t next_ = 1;
};

}  // namespace standin
