/*
 * Keeps the calls in one vector under one mutex: add() hands out the number by which a later
 * answer finds its record, and readers get copies.
 */
#include "RequestLog.h"

namespace standin {

int64_t RequestLog::add(std::string method, std::string path, FormFields fields) {
    std::lock_guard lock(mutex_);
    requests_.push_back(RecordedRequest{next_++, std::move(method), std::move(path), std::move(fields)});
    return requests_.back().seq;
}

void RequestLog::answered(int64_t seq, int64_t code) {
    std::lock_guard lock(mutex_);
    // A call cleared before its answer came is passed over silently.
    if (RecordedRequest* request = find(seq)) request->code = code;
}

void RequestLog::answeredBy(int64_t seq, std::string answer) {
    std::lock_guard lock(mutex_);
    if (RecordedRequest* request = find(seq)) request->answer = std::move(answer);
}

// The pointer is good only while the caller holds the lock, as add() may move the elements.
RecordedRequest* RequestLog::find(int64_t seq) {
    // Sequence numbers grow in the order of the list, and a call is answered soon after it came.
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it)
        if (it->seq == seq) return &*it;
    return nullptr;
}

std::vector<RecordedRequest> RequestLog::since(int64_t seq) const {
    std::lock_guard lock(mutex_);
    std::vector<RecordedRequest> out;
    for (const auto& request : requests_) {
        if (request.seq > seq) out.push_back(request);
    }
    return out;
}

int64_t RequestLog::last() const {
    std::lock_guard lock(mutex_);
    return next_ - 1;
}

void RequestLog::clear() {
    std::lock_guard lock(mutex_);
    // next_ runs on: after five calls and a clear, last() is still 5 and the next call gets 6, so
    // a late answer cannot land on a newer call.
    requests_.clear();
}

}  // namespace standin
